/*
 * Runs the dialog and the stencil display in a test world, stepping it so that callbacks and
 * updates run, then checks component fields and the captured log. The random source is scripted to
 * keep the dialog's id predictable.
 */
#include "ui/effects/debug_components.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/ui/ui.h"
#include "ui/stack/stack_test_support.h"
#include "ui/stack/test_components.h"

using namespace Engine;

TEST(ActivePanelDialog, OverlaysTheTestScenesDialogAndHearsItsArguments) {
  TestWorld world;
  auto random = std::make_shared<ScriptedRandom>();
  // Awake draws this number for its label, which gives the "id:42" expected below.
  random->PushInt(42);
  Random::SetSource(random);
  auto* test = ZyUI::Testing::MakeStackObject<ZyUI::UIStackTest>("StackTest");
  // The Text sits on the first child because that is the one Awake writes to.
  nlohmann::json dialog = {{"name", "Dialog"},
                           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
                           {"components", {{{"type", "ActivePanelDialog"}}}},
                           {"children", {{{"name", "Id"}, {"components", {{{"type", "Text"}}}}}}}};
  test->dialogTemplates = {ZyUI::Testing::MakeTemplate("Black", nlohmann::json::array()),
                           Template::Parse(dialog, "Dialog.template.json")};
  auto* caller = GameObject::Create("Caller");

  ActivePanelDialog::Show(7, "Ann", caller);
  world.Step();
  auto* shown = FindObjectOfType<ActivePanelDialog>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform()->Find("Id")->gameObject()->GetComponent<Text>()->text, "id:42");
  EXPECT_TRUE(world.log().Contains(LogLevel::Log, "对话款出现了,得分是7"));
  EXPECT_TRUE(world.log().Contains(LogLevel::Warning, " 活动对话框显示了 参数是 7Ann" + caller->ToString()));

  // Putting another template on top pauses the dialog with cover false, hence the "overlaid"
  // warning and not the "covered" one.
  test->Overlay({ZyUI::Testing::MakeTemplate("Top", nlohmann::json::array())}, {});
  world.Step();
  EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "活动界面被叠加了"));
}

TEST(DebugComponents, StencilInfoReadsTheMaterialAndNoMaskDepth) {
  TestWorld world;
  auto* go = GameObject::Create("G");
  auto* image = go->AddComponent<Image>();
  image->material = std::make_shared<Material>(Shader::Find("UI/Default"));
  // A fractional value shows the truncation: comp becomes 3, and compF is also 3 because it is
  // copied from comp, not from the material.
  image->material->SetFloat("_StencilComp", 3.9f);
  auto* info = go->AddComponent<DebugStencilInfo>();
  world.Step();
  EXPECT_EQ(info->matName, "UI/Default");
  EXPECT_EQ(info->comp, 3);
  EXPECT_EQ(info->compF, 3);
  EXPECT_EQ(info->stencil, 0);
  EXPECT_EQ(info->stencil_Calc, 0);
}
