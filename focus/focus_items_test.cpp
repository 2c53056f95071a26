/*
 * Runs the focus item variants against scripted keys on a simulated clock and compares what the
 * widgets logged. The key cases build a screen, settle until its first item has the focus, then
 * step frames of 0.01 s, so frame counts stand for times: 30 frames are 0.3 s. The log keeps
 * entries in order and is cleared between the parts of a case, so an expectation covers just its
 * own part.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "focus/focus_test_support.h"

namespace ZyPlugin::Focus {
namespace {

using Engine::InputScript;
using Engine::KeyCode;
using Engine::Log;

class FocusItemsTest : public FocusTest {
 public:
  int Clicks(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name + " click")); }
};

TEST_F(FocusItemsTest, PressAndHoldRepeatsOnTheGameClock) {
  FocusRoot* screen = Screen("Screen");
  Item<FocusItemPress>("Plus", screen, {0, 0});
  Item("Other", screen, {200, 0});
  Settle();
  ASSERT_EQ(Current(), "Plus");

  InputScript().Key(0, KeyCode::Return, 100).Play();  // held 1 s of 0.01 s frames
  world.Step(29);
  EXPECT_EQ(Clicks("Plus"), 0);
  world.Step(2);
  EXPECT_EQ(Clicks("Plus"), 1) << "the first at 0.3 s";
  // These 69 frames bring the run to frame 100, the release. The first click came near frame 30,
  // and repeats are 1/15 s or 6.67 frames apart, so the other 70 frames hold about 10 more: 10 or
  // 11 in all.
  world.Step(69);
  // 1/15 s on 0.01 s frames: each repeat lands on the frame after it is due.
  int held = Clicks("Plus");
  EXPECT_GE(held, 10) << "then 15 a second";
  EXPECT_LE(held, 11);
  world.Step(30);
  EXPECT_EQ(Clicks("Plus"), held) << "none on release, none after";

  log.clear();
  world.Step(20);
  // Ten frames are 0.1 s, short of the 0.3 s wait, so this click comes from the release and not
  // from the repeat.
  InputScript().Key(0, KeyCode::Return, 10).Play();
  world.Step(40);
  EXPECT_EQ(Clicks("Plus"), 1) << "a short press clicks once, on release";

  // Focus lost while held: no more clicks, none on the release.
  log.clear();
  // The next repeat would be due near 0.43 s, but the move at frame 40 comes first. The release at
  // frame 60 then goes to Other, the current item by that time.
  InputScript().KeyDown(0, KeyCode::Return).Key(40, KeyCode::RightArrow).KeyUp(60, KeyCode::Return).Play();
  world.Step(100);
  EXPECT_EQ(Current(), "Other");
  EXPECT_EQ(Clicks("Plus"), 2) << "0.3 s and 0.367 s, before the move at 0.4 s";
}

TEST_F(FocusItemsTest, ReleaseInsideTheDebounceEndsThePress) {
  FocusRoot* screen = Screen("Screen");
  Item<FocusItemPress>("Plus", screen, {0, 0});
  Settle();
  world.Step(20);
  // One accepted release, then a quick press whose release falls inside the 0.1 s debounce.
  InputScript().Key(0, KeyCode::Return).Key(4, KeyCode::Return).Play();
  world.Step(100);
  EXPECT_EQ(Clicks("Plus"), 1) << "the swallowed release is no click, and nothing repeats";

  // A second press before any release (a double press) leaves one repeat, stopped by the release.
  log.clear();
  // Both keys count as OK. One repeat running from frame 0 clicks near frames 30, 37 and 44, so at
  // most 4 by the release at 50; a second one left running beside it would add about three more.
  InputScript().KeyDown(0, KeyCode::Return).KeyDown(5, KeyCode::JoystickButton0).KeyUp(50, KeyCode::Return).KeyUp(50, KeyCode::JoystickButton0).Play();
  world.Step(150);
  int afterRelease = Clicks("Plus");
  world.Step(50);
  EXPECT_EQ(Clicks("Plus"), afterRelease);
  EXPECT_LE(afterRelease, 4);
}

TEST_F(FocusItemsTest, CellHearsOkAsATouch) {
  FocusRoot* screen = Screen("Board");
  Item<FocusCellItem>("Cell", screen, {0, 0});
  Item<FocusCellItem>("Next", screen, {100, 0});
  Settle();
  Press(KeyCode::Return);
  EXPECT_EQ(log, (Log{"Cell down", "Cell up", "Cell click"}));

  log.clear();
  world.Step(20);
  InputScript().Key(0, KeyCode::Return).Key(4, KeyCode::Return).Play();
  world.Step(10);
  EXPECT_EQ(log, (Log{"Cell down", "Cell up", "Cell click", "Cell down", "Cell up"})) << "a swallowed release: up, no click";

  log.clear();
  world.Step(20);
  // The release at frame 10 comes after the move, when Next is focused. Next logs nothing for it,
  // having had no down.
  InputScript().KeyDown(0, KeyCode::Return).Key(5, KeyCode::RightArrow).KeyUp(10, KeyCode::Return).Play();
  world.Step(20);
  EXPECT_EQ(log, (Log{"Cell down", "Cell up", "Cell exit"})) << "moving away ends the touch";
  EXPECT_EQ(Current(), "Next");
}

TEST_F(FocusItemsTest, InputFieldKeepsItsTextWhileFocusedWithoutEditing) {
  FocusRoot* screen = Screen("Screen");
  auto* field = Box("Name", screen->transform(), {0, 0}, {200, 40})->AddComponent<Engine::InputField>();
  field->SetText("Ann");
  auto* item = field->gameObject()->AddComponent<FocusInputItem>();
  Settle();
  ASSERT_EQ(Current(), "Name");
  EXPECT_EQ(item->inputItem.get(), field);
  field->SetText("changed behind its back");
  world.Step();
  EXPECT_EQ(field->text(), "Ann");

  Press(KeyCode::Return);  // a click starts editing
  ASSERT_TRUE(field->isFocused());
  InputScript().Type(0, "e").Play();
  world.Step(2);
  EXPECT_EQ(item->strInput, "Anne");
  manager()->Focus(nullptr);
  field->SetText("free again");
  world.Step();
  EXPECT_EQ(field->text(), "free again");
}

TEST_F(FocusItemsTest, CallbacksFollowClickEnableExceptForGuides) {
  FocusRoot* screen = Screen("Screen");
  auto* plain = Item("Plain", screen, {0, 0});
  auto* guide = Item<FocusGuideItem>("Guide", screen, {100, 0});
  int plainGot = 0, guideGot = 0;
  plain->OnGetFocus.Add([&] { ++plainGot; });
  guide->OnGetFocus.Add([&] { ++guideGot; });
  manager()->SetClickEnable(false);
  manager()->Focus(plain);
  manager()->Focus(guide);
  EXPECT_EQ(plainGot, 0);
  EXPECT_EQ(guideGot, 1);
  manager()->SetClickEnable(true);
  // Focusing the item that is already current does nothing, so plain can be gained here only
  // because guide was current in between.
  manager()->Focus(plain);
  EXPECT_EQ(plainGot, 1);
}

TEST_F(FocusItemsTest, ShownOnlyForTouchOrOnlyForTheRemote) {
  auto make = [&](bool touchOnly) {
    auto* go = Engine::GameObject::Create(touchOnly ? "Touch" : "Remote");
    // Adding the component while the object is inactive puts off its OnEnable to the
    // SetActive(true) below, where the manager's state at that moment decides whether the object
    // stays shown.
    go->SetActive(false);
    if (touchOnly) go->AddComponent<DisableOnFocusable>();
    else go->AddComponent<EnableOnFocusable>();
    go->SetActive(true);
    return go;
  };
  EXPECT_FALSE(make(true)->activeSelf());
  EXPECT_TRUE(make(false)->activeSelf());
  manager()->SetEnable(false);
  EXPECT_TRUE(make(true)->activeSelf());
  EXPECT_FALSE(make(false)->activeSelf());
}

}  // namespace
}  // namespace ZyPlugin::Focus
