/*
 * Runs the three template components in a test world: three tabs parsed from a JSON template, and
 * hand-built objects for SettingToggle and ShowByFunc. TabLog serves both as the listener bound to
 * the tabs' events and as the object whose registered methods ShowByFunc calls. Its list of heard
 * events is static, so the tab test clears it before each step it measures. Hand-built hosts are
 * made inactive, given their fields and then activated, so that their components wake with the
 * fields in place.
 */
#include "ui/presentation/small_widgets.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/ui/toggle.h"

using namespace Engine;

namespace {

// Hears the tabs' events through a template binding of both arguments.
struct TabLog : Behaviour {
  static inline std::vector<std::string> heard;
  void OnTab(bool active, const std::string& arg) { heard.push_back(arg + (active ? " on" : " off")); }
  bool Yes() { return true; }
  void Nothing() {}
};
// Templates and ShowByFunc find methods by these names. Nothing returns void to reach the
// wrong-return-type error, and no Missing is registered.
ENGINE_REGISTER(TabLog, "SmallWidgetsTestTabLog", Behaviour) {
  t.Method("OnTab", &TabLog::OnTab);
  t.Method("Yes", &TabLog::Yes);
  t.Method("Nothing", &TabLog::Nothing);
}

// Builds one tab object: Tab("B") binds its toggle to the TabBtn on Tabs/B, its active node to
// Tabs/B/On and its contents to Pages/B. The "." target reaches the TabLog on the template's root,
// since the tab has none itself.
std::string Tab(const char* name) {
  return std::string(R"({"name": ")") + name + R"(", "components": [
      {"type": "Toggle", "onValueChanged": [{"target": "Tabs/)" + name + R"(", "type": "TabBtn", "method": "OnToggleOn"}]},
      {"type": "TabBtn", "customArg": ")" + name + R"(", "activeNode": "Tabs/)" + name + R"(/On", "contents": ["Pages/)" + name +
         R"("], "onActiveChange": [{"target": ".", "type": "SmallWidgetsTestTabLog", "method": "OnTab"}]}],
      "children": [{"name": "On", "active": false}]})";
}

}  // namespace

TEST(TabBtn, SwitchingOnTurnsEverySiblingOffFirst) {
  TestWorld world;
  TabLog::heard.clear();
  // Divider carries no components, so the siblings include one that is not a tab.
  std::string doc = R"({"name": "Root", "components": [{"type": "SmallWidgetsTestTabLog"}], "children": [
      {"name": "Tabs", "children": [)" + Tab("A") + R"(, {"name": "Divider"}, )" + Tab("B") + ", " + Tab("C") + R"(]},
      {"name": "Pages", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C", "active": false}]}]})";
  GameObject* root = Object::Instantiate(Template::Parse(nlohmann::json::parse(doc), "Tabs.template.json"));
  auto tab = [&](const char* n) { return root->transform()->Find(std::string("Tabs/") + n)->gameObject()->GetComponent<UI::TabBtn>(); };
  auto page = [&](const char* n) { return root->transform()->Find(std::string("Pages/") + n)->gameObject(); };

  tab("A")->SetActive(true);
  // Siblings report in child order before the chosen tab does, so a listener hears the old tab
  // close before the new one opens.
  EXPECT_EQ(TabLog::heard, (std::vector<std::string>{"B off", "C off", "A on"}));
  TabLog::heard.clear();

  tab("C")->SetActive(true);
  EXPECT_EQ(TabLog::heard, (std::vector<std::string>{"A off", "B off", "C on"})) << "B reports although already off";
  EXPECT_TRUE(page("C")->activeSelf());
  EXPECT_FALSE(page("A")->activeSelf());
  EXPECT_TRUE(root->transform()->Find("Tabs/C/On")->gameObject()->activeSelf());
  EXPECT_FALSE(root->transform()->Find("Tabs/A/On")->gameObject()->activeSelf());
  EXPECT_TRUE(tab("C")->isActived);

  TabLog::heard.clear();
  tab("C")->OnToggleOn(true);
  tab("C")->SetActive(false);
  EXPECT_TRUE(TabLog::heard.empty()) << "on again, or asked off: nothing";
}

TEST(SettingToggle, NodesFollowTheToggleFromItsFirstChange) {
  TestWorld world;
  auto* go = GameObject::Create("Sound");
  go->SetActive(false);
  auto* toggle = go->AddComponent<Toggle>();
  auto* setting = go->AddComponent<UI::SettingToggle>();
  auto* on = GameObject::Create("On");
  auto* off = GameObject::Create("Off");
  setting->onNode = on;
  setting->offNode = off;
  go->SetActive(true);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf()) << "as the template left them until the first change";
  // Flips whatever state the toggle starts in, so the test does not depend on its default.
  toggle->SetIsOn(!toggle->isOn());
  EXPECT_EQ(on->activeSelf(), toggle->isOn());
  EXPECT_EQ(off->activeSelf(), !toggle->isOn());
}

TEST(ShowByFunc, ShowsOrHidesByARegisteredMethod) {
  TestWorld world;
  auto* owner = GameObject::Create("Owner");
  auto* log = owner->AddComponent<TabLog>();
  struct Case {
    std::string func;
    bool show;
    bool targetShown;
    std::string error;
  } cases[] = {
      {"Yes", false, false, ""},
      {"Yes", true, true, ""},
      {"Missing", true, true, "ShowByFunc: SmallWidgetsTestTabLog.Missing not found!"},
      {"Nothing", false, true, "ShowByFunc: SmallWidgetsTestTabLog.Nothing should return bool!"},
  };
  // Yes returns true, so the target ends up as Show says. In the two error cases it stays shown,
  // as created, even where Show is false.
  for (const Case& c : cases) {
    world.log().Clear();
    auto* target = GameObject::Create("Target");
    auto* host = GameObject::Create("Host");
    host->SetActive(false);
    auto* show = host->AddComponent<UI::ShowByFunc>();
    show->InvokeTarget = log;
    show->FuncName = c.func;
    show->Show = c.show;
    show->Targets = {target};
    host->SetActive(true);
    EXPECT_EQ(target->activeSelf(), c.targetShown) << c.func << " " << c.show;
    if (c.error.empty()) EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    else EXPECT_TRUE(world.log().Contains(LogLevel::Error, c.error)) << c.error;
  }
  // Without targets it hides its own object.
  auto* self = GameObject::Create("Self");
  self->SetActive(false);
  auto* show = self->AddComponent<UI::ShowByFunc>();
  show->InvokeTarget = log;
  show->FuncName = "Yes";
  show->Show = false;
  // Awake runs on this activation and switches the object straight back off.
  self->SetActive(true);
  EXPECT_FALSE(self->activeSelf());
}
