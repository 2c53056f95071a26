/*
 * Changes a switch's value through one path, Set, which settles the group's rule first, then the
 * checkmark, then the event. Enabling joins the group's list and disabling leaves it, so a
 * disabled toggle does not count as the group's on one.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace Engine {

ENGINE_REGISTER(Toggle, "Toggle", Selectable) {
  t.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
  t.Field("graphic", &Toggle::graphic);
  t.Property("group", &Toggle::group, &Toggle::SetGroup);
  t.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Set(bool on, bool notify) {
  bool was = isOn_;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ already holds the new value, so AnyTogglesOn does not count this toggle. Switching off
    // the last one therefore lands here and is undone, and since isOn_ equals was again, no event
    // follows.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;  // a group without switch-off keeps its last toggle on
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowCheckmark();
  if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    // Registering comes first: the others can go off only if AnyTogglesOn already finds this one
    // in the list.
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->Register(this);
  ShowCheckmark();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
  Selectable::OnDisable();
}

void Toggle::ShowCheckmark() {
  Graphic* g = graphic.get();
  if (!g) return;
  Color c = g->tint();
  c.a = isOn_ ? 1 : 0;
  g->SetTint(c);
}

}  // namespace Engine
