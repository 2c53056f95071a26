/*
 * Builds small panels from JSON templates and checks which children are active after they are
 * created under different languages. One panel hides two named targets for zh, the other shows the
 * component's own object for zh and zht.
 */
#include "foundation/localization/show_by_lang.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "engine/core/test_world.h"
#include "foundation/localization/localization.h"

namespace {

using Engine::GameObject;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;

// `showByLang` is the JSON of one component, pasted into the component list of the child "Self".
std::shared_ptr<Engine::Template> Panel(const char* showByLang) {
  auto doc = nlohmann::json::parse(R"({"name": "Panel", "children": [{"name": "A"}, {"name": "B"},
      {"name": "Self", "components": [)" + std::string(showByLang) + "]}]}");
  return Engine::Template::Parse(doc, "Panel.template.json");
}

bool ActiveChild(GameObject* root, const char* name) {
  return root->transform()->Find(name)->gameObject()->activeSelf();
}

TEST(ShowByLang, HidesOrShowsTargetsByTheLanguageAtCreation) {
  auto targets = Panel(R"({"type": "ShowByLang", "langs": ["zh"], "show": false, "Targets": ["A", "B"]})");
  auto self = Panel(R"({"type": "ShowByLang", "langs": ["zh", "zht"], "show": true})");
  struct Case {
    LanguageEnum lang;
    bool targetsShown, selfShown;
  };
  // zht tells the two lists apart: it is missing from the first, so the targets stay shown, and
  // present in the second, so Self is shown.
  for (Case c : {Case{LanguageEnum::zh, false, true}, Case{LanguageEnum::en, true, false},
                 Case{LanguageEnum::zht, true, true}}) {
    Engine::TestWorld world;
    // Set before Instantiate, because the component reads the language while it is being created.
    Localization::SetLanguage(c.lang);
    GameObject* a = Engine::Object::Instantiate(targets);
    EXPECT_EQ(ActiveChild(a, "A"), c.targetsShown);
    EXPECT_EQ(ActiveChild(a, "B"), c.targetsShown);
    // A component with targets leaves its own object alone.
    EXPECT_TRUE(ActiveChild(a, "Self"));
    GameObject* b = Engine::Object::Instantiate(self);
    EXPECT_EQ(ActiveChild(b, "Self"), c.selfShown);
    EXPECT_TRUE(ActiveChild(b, "A"));
    // Not re-evaluated after a switch.
    Localization::SetLanguage(LanguageEnum::pl);
    world.Step();
    EXPECT_EQ(ActiveChild(a, "A"), c.targetsShown);
  }
}

}  // namespace
