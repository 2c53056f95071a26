/*
 * Drives the pointer through the focus manager and checks where it ends up and whether it jumped
 * or glided. Screens are built as focus roots with a priority, and the manager needs several
 * frames to register them and choose an item, hence the steps before the checks. Exact comparison
 * marks a jump, which lands on the target at once, while a glide only approaches it and is
 * compared with a tolerance.
 */
#include "focus/focus_finger.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/template.h"
#include "engine/ui/ui_test_support.h"

namespace ZyPlugin::Focus {
namespace {

using namespace Engine;

class FocusFingerTest : public UITest {
 public:
  FocusFingerTest() {
    GameObject* go = Box("Finger", root(), {0, 0}, {10, 10});
    GameObject* art = Box("Pointer", go->transform(), {0, 0}, {48, 48});
    // Starts hidden so the test can see SetData show it with the first item.
    art->SetActive(false);
    finger = go->AddComponent<FocusFinger>();
    finger->traContent = art->GetComponent<RectTransform>();
    FocusManager::Ins()->SetEnable(true);
  }

  // A screen or dialog root with one item per position.
  std::vector<FocusItem*> Screen(const std::string& name, int priority, std::vector<Vector2> at) {
    GameObject* screen = Box(name, root(), {0, 0}, {720, 1280});
    // The level decides which screen holds the focus: the dialog at 1 takes it from the menu at 0.
    screen->AddComponent<FocusRoot>()->PriorityLevel = priority;
    // The items sit two levels below the screen object, which matters to code that climbs from an
    // item to its screen.
    GameObject* panel = Box("Panel", screen->transform(), {0, 0}, {720, 1280});
    std::vector<FocusItem*> items;
    for (size_t i = 0; i < at.size(); ++i)
      items.push_back(Box("Item" + std::to_string(i), panel->transform(), at[i], {100, 60})->AddComponent<FocusItem>());
    return items;
  }

  Vector2 Pointer() const { return {finger->transform()->position().x, finger->transform()->position().y}; }
  static Vector2 At(FocusItem* item) { return {item->GetFocusPos(false).x, item->GetFocusPos(false).y}; }

  FocusFinger* finger = nullptr;
};

TEST_F(FocusFingerTest, JumpsToANewScreensFirstItemThenGlidesBetweenItems) {
  auto menu = Screen("Menu", 0, {{-200, 0}, {200, 0}});
  world.Step(6);  // two frames of layout, the registration, the choice at the end of a frame
  ASSERT_EQ(FocusManager::Ins()->CurrentFocusItem.get(), menu[0]);
  EXPECT_TRUE(finger->traContent->gameObject()->activeSelf()) << "shown with its first item";
  EXPECT_EQ(Pointer(), At(menu[0])) << "a jump";
  EXPECT_TRUE(menu[0]->UseLerpEffect) << "set again after the jump";

  FocusManager::Ins()->OnKeyRight();
  ASSERT_EQ(FocusManager::Ins()->CurrentFocusItem.get(), menu[1]);
  world.Step();
  // With the fixture's step of 0.01 s, k is 0.15, so one frame covers 60 of the 400 units between
  // the items.
  float k = 15 * world.deltaTime();
  EXPECT_NEAR(Pointer().x, At(menu[0]).x + (At(menu[1]).x - At(menu[0]).x) * k, 0.01f) << "a glide";
  Time::SetTimeScale(0);  // a paused game does not hold the pointer
  // A hundred frames leave 0.85 to the power of 100 of the remaining distance, far below the
  // tolerance, provided the glide ignores the time scale.
  world.StepSeconds(1);
  Time::SetTimeScale(1);
  EXPECT_NEAR(Pointer().x, At(menu[1]).x, 0.01f);

  auto dialog = Screen("Dialog", 1, {{0, 300}});
  world.Step(6);
  ASSERT_EQ(FocusManager::Ins()->CurrentFocusItem.get(), dialog[0]);
  EXPECT_EQ(Pointer(), At(dialog[0])) << "a jump to the dialog";

  // The parents climbed are the panel and then the dialog's root, so the whole dialog goes and its
  // focus root with it.
  Object::DestroyImmediate(dialog[0]->transform()->parent()->parent()->gameObject());
  world.Step(6);  // the menu's scope again, its first item picked automatically: a jump
  ASSERT_EQ(FocusManager::Ins()->CurrentFocusItem.get(), menu[0]);
  EXPECT_EQ(Pointer(), At(menu[0]));
}

TEST_F(FocusFingerTest, TheTemplatesPointerShowsAboveOpenListsAndTakesNoTouches) {
  // FocusFinger is a singleton, so the fixture's one goes first and Ins() can then only mean the
  // template's. From here on finger dangles, and Pointer(), which reads it, must not be used.
  Object::DestroyImmediate(finger->gameObject());
  auto made = Resources::Load<Template>("UI/FocusFinger");
  ASSERT_TRUE(made);
  GameObject* go = Object::Instantiate(made);
  FocusFinger* fromTemplate = FocusFinger::Ins();
  ASSERT_NE(fromTemplate, nullptr);
  ASSERT_TRUE(fromTemplate->traContent);
  GameObject* art = fromTemplate->traContent->gameObject();
  // The template's graphic is inactive until an item is focused, which the second half of the test
  // brings about.
  EXPECT_FALSE(art->activeSelf());
  EXPECT_GT(go->GetComponent<Canvas>()->sortingOrder, 30000) << "a drop-down list sorts at 30000";
  EXPECT_FALSE(art->GetComponent<Image>()->raycastTarget);
  EXPECT_TRUE(art->GetComponent<Image>()->sprite);

  auto menu = Screen("Menu", 0, {{100, 50}});
  world.Step(6);
  EXPECT_TRUE(art->activeSelf());
  Vector3 p = fromTemplate->transform()->position();
  // Exact, because the first automatically chosen item is reached by a jump.
  EXPECT_EQ(Vector2(p.x, p.y), At(menu[0]));
}

}  // namespace
}  // namespace ZyPlugin::Focus
