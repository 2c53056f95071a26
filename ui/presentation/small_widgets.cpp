/*
 * Three small components that show and hide objects. A TabBtn switched on turns off the other tabs
 * under its toggle's parent, then shows its own contents and raises its event. SettingToggle
 * mirrors its toggle's state in two nodes, and ShowByFunc asks a registered method once, in Awake,
 * whether to show its targets.
 */
#include "ui/presentation/small_widgets.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/toggle.h"

ENGINE_REGISTER(UI::TabBtn, "TabBtn", Engine::Behaviour) {
  t.Field("activeNode", &UI::TabBtn::activeNode);
  t.Field("disactiveNode", &UI::TabBtn::disactiveNode);
  t.Field("contents", &UI::TabBtn::contents);
  t.Field("onActiveChange", &UI::TabBtn::onActiveChange);
  t.Field("customArg", &UI::TabBtn::customArg);
  t.Method("OnToggleOn", &UI::TabBtn::OnToggleOn);
  t.Method("SetActive", &UI::TabBtn::SetActive);
}
ENGINE_REGISTER(UI::SettingToggle, "SettingToggle", Engine::Behaviour) {
  t.Field("onNode", &UI::SettingToggle::onNode);
  t.Field("offNode", &UI::SettingToggle::offNode);
  t.Method("OnValueChange", &UI::SettingToggle::OnValueChange);
}
ENGINE_REGISTER(UI::ShowByFunc, "ShowByFunc", Engine::Behaviour) {
  t.Field("InvokeTarget", &UI::ShowByFunc::InvokeTarget);
  t.Field("FuncName", &UI::ShowByFunc::FuncName);
  t.Field("Show", &UI::ShowByFunc::Show);
  t.Field("Targets", &UI::ShowByFunc::Targets);
}

namespace UI {
namespace {

void Shown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void TabBtn::Awake() { _toggle = GetComponent<Engine::Toggle>(); }

// Ignores switching off and repeats: a tab is only turned off by a sibling that turns on.
void TabBtn::OnToggleOn(bool active) {
  if (active && !isActived) HandleData(true);
}

void TabBtn::SetActive(bool active) {
  if (active && _toggle) _toggle->SetIsOn(true);
}

// Only the `true` call walks the siblings, so the `false` calls it makes on them cannot recurse
// further.
void TabBtn::HandleData(bool active) {
  Shown(activeNode, active);
  Shown(disactiveNode, !active);
  isActived = active;
  if (active && _toggle && _toggle->transform()->parent()) {
    Engine::Transform* parent = _toggle->transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
      Engine::GameObject* sibling = parent->GetChild(i)->gameObject();
      // Tabs that are not active in the hierarchy are passed over and keep their state.
      if (!sibling->activeInHierarchy()) continue;
      auto* tab = sibling->GetComponent<TabBtn>();
      if (tab && tab != this) tab->HandleData(false);
    }
  }
  // Comes after the siblings have hidden theirs, so an object listed by both the old and the new
  // tab ends up shown.
  for (const auto& c : contents) Shown(c, active);
  onActiveChange.Invoke(active, customArg);
}

void SettingToggle::Awake() {
  _toggle = GetComponent<Engine::Toggle>();
  if (!_toggle) return;
  // The listener sits on the toggle, so it holds a reference it can test before each call instead
  // of a bare `this`.
  Engine::Ref<SettingToggle> self = this;
  _toggle->onValueChanged.AddListener([self](bool on) {
    if (self) self->OnValueChange(on);
  });
}

// Reads the state from the toggle itself, which is why OnValueChange() can ignore its argument.
// Without a toggle it counts as off.
void SettingToggle::Refresh() {
  bool on = _toggle && _toggle->isOn();
  Shown(onNode, on);
  Shown(offNode, !on);
}

void SettingToggle::OnValueChange(bool) { Refresh(); }

void ShowByFunc::Awake() {
  Engine::Component* target = InvokeTarget.get();
  if (!target || FuncName.empty()) return;
  const Engine::TypeInfo* type = Engine::Registry::Of(*target);
  std::string where = (type ? type->name : target->TypeName()) + "." + FuncName;
  const Engine::MethodInfo* method = Engine::Registry::FindMethod(*target, FuncName);
  if (!method) {
    Engine::Debug::LogError("ShowByFunc: " + where + " not found!");
    return;
  }
  std::any result = method->invoke(*target, {});
  // The pointer form of any_cast gives null for any type but bool, and for no result, instead of
  // throwing.
  const bool* value = std::any_cast<bool>(&result);
  if (!value) {
    Engine::Debug::LogError("ShowByFunc: " + where + " should return bool!");
    return;
  }
  // `Show` is the answer that makes things visible: with Show false, a method returning false
  // shows the targets and one returning true hides them. With no targets, this component's own
  // object is switched.
  bool visible = *value == Show;
  if (Targets.empty()) {
    gameObject()->SetActive(visible);
    return;
  }
  for (const auto& t : Targets) Shown(t, visible);
}

}  // namespace UI
