/*
 * Drives the manager with small built screens and scripted keys, then checks which item is focused
 * and what was clicked. A typical case adds roots and items, settles so that registration and the
 * end-of-frame choice have run, and presses keys; setting _needUpdate by hand and stepping a frame
 * runs the choice without a new registration. Current() names the focused item, or gives "none".
 * The last case does without the fixture, because it needs a manager that was never switched on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "focus/focus_finger.h"
#include "focus/focus_test_support.h"

namespace ZyPlugin::Focus {
namespace {

using Engine::InputScript;
using Engine::KeyCode;
using Engine::Log;

class FocusManagerTest : public FocusTest {};

TEST_F(FocusManagerTest, DialogOnTopThenTheScreenAgainWithItsClickedItem) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 100});
  Item("B", screen, {0, 0});
  Settle();
  EXPECT_EQ(Current(), "A") << "the first item of the only scope";

  Press(KeyCode::DownArrow);
  EXPECT_EQ(Current(), "B");
  Press(KeyCode::Return);  // B clicked: remembered as first focus
  EXPECT_EQ(log, (Log{"B click"}));

  FocusRoot* dialog = Screen("Dialog", 1);
  Item("Ok", dialog, {0, -300});
  Settle();
  EXPECT_EQ(Current(), "Ok") << "the higher level is on top";
  // A and B lie above Ok, but the list for a move holds only items of the current item's root.
  Press(KeyCode::UpArrow);
  EXPECT_EQ(Current(), "Ok") << "moves stay inside the dialog's scope";

  // Ok leaves the lists and the choice falls back to the screen. A is listed first there, but the
  // click has marked B.
  dialog->gameObject()->SetActive(false);
  Settle();
  EXPECT_EQ(Current(), "B");
}

// Both roots have level 0, and the search for the top scope replaces its candidate on an equal
// level.
TEST_F(FocusManagerTest, OnATieTheLaterScopeWins) {
  FocusRoot* first = Screen("First");
  Item("A", first, {0, 0});
  Settle();
  FocusRoot* second = Screen("Second");
  Item("B", second, {0, 0});
  Settle();
  EXPECT_EQ(Current(), "B");
  EXPECT_EQ(manager()->LastFocusContainer()->Root.get(), second);
}

TEST_F(FocusManagerTest, SharedRootLayerIsOneList) {
  FocusRoot* left = Screen("Left", 0, 3);
  FocusRoot* right = Screen("Right", 0, 3);
  Item("L", left, {-100, 0});
  Item("R", right, {100, 0});
  Settle();
  FocusItemList choice = manager()->LastFocusItems();
  ASSERT_EQ(choice.size(), 2u);
  EXPECT_EQ(choice[0]->name(), "L") << "in container order";
  // Right is the top container by the tie rule, yet the two lists are joined in container order,
  // so L comes first.
  EXPECT_EQ(Current(), "L");
  Press(KeyCode::RightArrow);
  EXPECT_EQ(Current(), "R") << "a move crosses into the other root of the layer";
  Press(KeyCode::RightArrow);
  EXPECT_EQ(Current(), "R") << "no wrap-around";
}

TEST_F(FocusManagerTest, ForceFirstFocusAndFirstFocusMarks) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 100});
  auto* b = Item("B", screen, {0, 0});
  auto* forced = Item("Forced", screen, {0, -100});
  forced->ForceFirstFocus = true;
  forced->SetIsActive(false);
  Settle();
  EXPECT_EQ(Current(), "A") << "an inactive forced item is passed over";

  forced->SetIsActive(true);
  manager()->_needUpdate = true;
  world.Step();
  EXPECT_EQ(Current(), "Forced") << "an active one wins over the current item";

  // OK then a move away: no longer preferred; OK without a move away: preferred.
  forced->ForceFirstFocus = false;
  manager()->Focus(b);
  Press(KeyCode::Return);
  EXPECT_TRUE(b->FirstFocus);
  Press(KeyCode::UpArrow);
  EXPECT_FALSE(b->FirstFocus);
  // Without this the current item would be kept and the marks never looked at. With B's mark gone
  // no item is marked, so A, the first listed, is taken.
  manager()->Focus(nullptr);
  manager()->_needUpdate = true;
  world.Step();
  EXPECT_EQ(Current(), "A");

  manager()->Focus(b);
  world.Step(10);
  Press(KeyCode::Return);
  // Focus called directly is not a move by key, so B keeps its mark and beats A, the first listed.
  manager()->Focus(nullptr);
  manager()->_needUpdate = true;
  world.Step();
  EXPECT_EQ(Current(), "B");
}

TEST_F(FocusManagerTest, TraceFirstFocusFindsTheRebuiltItem) {
  auto build = [&] {
    FocusRoot* screen = Screen("Settings");
    auto* list = Box("List", screen->transform(), {0, 0}, {300, 600});
    for (int i = 0; i < 3; ++i) Item("Lang" + std::to_string(i), list->transform(), {0, 100.0f - i * 100})->TraceFirstFocus = true;
    return screen;
  };
  FocusRoot* screen = build();
  Settle();
  Press(KeyCode::DownArrow);
  Press(KeyCode::DownArrow);
  EXPECT_EQ(Current(), "Lang2");
  Press(KeyCode::Return);
  EXPECT_TRUE(manager()->ContainsFirstFocus("SettingsSettingsListLang2"));

  // Marks on the items go with them, but the code string stays in the manager. It matches the
  // rebuilt item because names and nesting are the same.
  Engine::Object::Destroy(screen->gameObject());
  world.Step(3);
  EXPECT_EQ(Current(), "none");
  build();
  Settle();
  EXPECT_EQ(Current(), "Lang2");
}

TEST_F(FocusManagerTest, DropsToNoneWhenEveryItemGoes) {
  FocusRoot* screen = Screen("Screen");
  auto* a = Item("A", screen, {0, 0});
  int lost = 0, itemLost = 0;
  auto sub = manager()->OnLoseFocus.Subscribe([&] { ++lost; });
  a->OnLoseFocus.Add([&] { ++itemLost; });
  Settle();
  ASSERT_EQ(Current(), "A");
  a->gameObject()->SetActive(false);
  Settle();
  EXPECT_EQ(Current(), "none");
  EXPECT_EQ(itemLost, 1);
  EXPECT_EQ(lost, 1);

  // A destroyed current item already counts as none: nothing is raised.
  auto* b = Item("B", screen, {0, 0});
  Settle();
  ASSERT_EQ(Current(), "B");
  // The manager's reference then reads null, so the later Focus(nullptr) sees no change and
  // returns before any event: lost stays 1.
  Engine::Object::Destroy(b->gameObject());
  Settle();
  EXPECT_EQ(Current(), "none");
  EXPECT_EQ(lost, 1);
}

TEST_F(FocusManagerTest, BackReachesTheNewestCancelItemAndTheShieldGuardsIt) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 0});
  auto* back = Box("Back", screen->transform(), {-300, 500}, {50, 50});
  Probe(back);
  back->AddComponent<FocusCancelItem>();
  // Back has to be listed before Close is built, since the order in the list decides which one is
  // newest.
  world.Step(30);

  FocusRoot* dialog = Screen("Dialog", 1);
  Item("Ok", dialog, {0, 0});
  auto* close = Box("Close", dialog->transform(), {200, 200}, {50, 50});
  Probe(close);
  close->AddComponent<FocusCancelItem>();
  world.Step(30);
  Press(KeyCode::Escape);
  EXPECT_EQ(log, (Log{"Close click"})) << "only the newer";

  // A dialog without a close control, shielded: Back reaches nothing below it.
  log.clear();
  // Back, on Screen, becomes the newest target again. Its root is not Shielded, the top scope at
  // level 2, so the shield stops the press.
  close->SetActive(false);
  auto* shielded = Screen("Shielded", 2);
  Item("Only", shielded, {0, 0});
  shielded->gameObject()->AddComponent<FocusShieldCancelItem>();
  Settle();
  Press(KeyCode::Escape);
  EXPECT_TRUE(log.empty());
  shielded->gameObject()->SetActive(false);
  dialog->gameObject()->SetActive(false);
  Settle();
  Press(KeyCode::Escape);
  EXPECT_EQ(log, (Log{"Back click"}));
}

TEST_F(FocusManagerTest, MenuAndHomeClickTheNewestTarget) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 0});
  for (const char* n : {"Settings1", "Settings2"}) Probe(Box(n, screen->transform(), {0, 300}, {50, 50}))->gameObject()->AddComponent<FocusMenuItem>();
  Probe(Box("House", screen->transform(), {0, -300}, {50, 50}))->gameObject()->AddComponent<FocusHomeItem>();
  Settle();
  // Right Control and Menu both raise the menu event, hence two clicks of Settings2, the later of
  // the two targets.
  Press(KeyCode::RightControl);
  Press(KeyCode::Menu);
  Press(KeyCode::Home);
  EXPECT_EQ(log, (Log{"Settings2 click", "Settings2 click", "House click"}));
}

TEST_F(FocusManagerTest, TheBackPressThatOpensATargetDoesNotCloseIt) {
  FocusRoot* screen = Screen("Menu");
  Item("A", screen, {0, 0});
  Settle();
  // What the back key's press does on the menu: the quit dialog opens, its close control with it.
  Engine::GameObject* close = nullptr;
  auto sub = manager()->GetComponent<FocusInputListener>()->OnBackDown.Subscribe([&] {
    if (close) return;
    FocusRoot* quit = Screen("Quit", 1);
    close = Box("Close", quit->transform(), {0, 0}, {50, 50});
    Probe(close);
    close->AddComponent<FocusCancelItem>();
  });
  // Close becomes active in the frame of this press, and a target needs an earlier frame to hear
  // the release. The next press is later than that frame, so its release does click.
  Press(KeyCode::Escape);
  EXPECT_TRUE(log.empty()) << "the release of the opening press";
  ASSERT_TRUE(close);
  world.Step(5);
  Press(KeyCode::Escape);
  EXPECT_EQ(log, (Log{"Close click"}));
}

TEST_F(FocusManagerTest, RootlessItemIsLoggedAndNotRegistered) {
  auto* loose = Box("Loose", root(), {0, 0}, {20, 20});
  loose->AddComponent<FocusItem>();
  auto* looseBack = Box("LooseBack", root(), {0, 0}, {20, 20});
  Probe(looseBack);
  looseBack->AddComponent<FocusCancelItem>();
  Settle();
  EXPECT_TRUE(world.log().Contains("FocusItem without a FocusRoot: Loose"));
  EXPECT_TRUE(world.log().Contains("FocusCancelItem without a FocusRoot: LooseBack"));
  EXPECT_TRUE(manager()->Containers.empty());
  EXPECT_TRUE(manager()->CancelItems.empty());
  // An item without a root must not hold back the automatic choice, or Screen below would never
  // get its focus.
  EXPECT_TRUE(manager()->CanUpdate());
  Press(KeyCode::Escape);
  EXPECT_TRUE(log.empty());

  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 0});
  Settle();
  EXPECT_EQ(Current(), "A");
}

TEST_F(FocusManagerTest, ItemGoneDuringItsWaitRestoresCanUpdate) {
  FocusRoot* screen = Screen("Screen");
  auto* a = Item("A", screen, {0, 0});
  // One frame in, A is still waiting to register and holds canUpdate at false. Going inactive has
  // to give it back at once; being destroyed, as B is below, by the next frame.
  world.Step();
  EXPECT_FALSE(manager()->CanUpdate());
  a->gameObject()->SetActive(false);
  EXPECT_TRUE(manager()->CanUpdate());
  auto* b = Item("B", screen, {0, 0});
  world.Step();
  Engine::Object::Destroy(b->gameObject());
  world.Step();
  EXPECT_TRUE(manager()->CanUpdate());
  Item("C", screen, {0, 0});
  Settle();
  EXPECT_EQ(Current(), "C");
}

TEST_F(FocusManagerTest, FocusMovesWithoutAPointerAndThePointerFollowsWhenThere) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 0});
  auto* b = Item("B", screen, {200, 0});
  Settle();
  Press(KeyCode::RightArrow);
  EXPECT_EQ(Current(), "B") << "no pointer in the scene";

  auto* finger = Box("Finger", root(), {0, 0}, {10, 10})->AddComponent<FocusFinger>();
  finger->gameObject()->SetActive(false);
  Press(KeyCode::LeftArrow);
  EXPECT_TRUE(finger->gameObject()->activeSelf());
  EXPECT_EQ(finger->item()->name(), "A");
  Engine::Object::Destroy(finger->gameObject());
  world.Step();
  manager()->Focus(b);
  EXPECT_EQ(Current(), "B");
}

TEST_F(FocusManagerTest, SwitchedOffNoKeyActsAndOnAgainEachActsOnce) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 0});
  Item("B", screen, {100, 0});
  // C makes a double step visible: handlers installed twice would carry the focus from A to C on
  // one press.
  Item("C", screen, {200, 0});
  Settle();
  manager()->SetEnable(false);
  Press(KeyCode::RightArrow);
  EXPECT_EQ(Current(), "A");
  manager()->SetEnable(true);
  Press(KeyCode::RightArrow);
  EXPECT_EQ(Current(), "B") << "one step, not two";
}

TEST_F(FocusManagerTest, FocusDelayedStaysInsideTheCurrentScope) {
  FocusRoot* screen = Screen("Screen");
  Item("A", screen, {0, 0});
  auto* b = Item("B", screen, {100, 0});
  Settle();
  // Level -1 keeps this scope under Screen at 0, so registering C does not take the focus.
  FocusRoot* other = Screen("Other", -1);
  auto* c = Item("C", other, {0, 300});
  Settle();
  ASSERT_EQ(Current(), "A");
  // C is asked for first: were it accepted, B would then be refused for having another root, and
  // the case would end on C. The wait is four frames, so nothing changes in the first 3 steps and
  // B is reached within the next 2.
  manager()->FocusDelayed(c);
  manager()->FocusDelayed(b);
  world.Step(3);
  EXPECT_EQ(Current(), "A");
  world.Step(2);
  EXPECT_EQ(Current(), "B") << "C's root is not the current item's";
}

TEST(FocusOff, ItemsRegisterNothingAndNoKeyActs) {
  Engine::TestWorld world;
  Engine::GameObject* go = Engine::GameObject::Create("Screen");
  go->AddComponent<Engine::RectTransform>();
  go->AddComponent<FocusRoot>();
  auto* item = Engine::GameObject::Create("Item");
  item->AddComponent<Engine::RectTransform>()->SetParent(go->transform(), false);
  item->AddComponent<FocusItem>();
  item->AddComponent<FocusCancelItem>();
  world.Step(10);
  EXPECT_EQ(FocusManager::Find(), nullptr) << "nothing made the manager";

  FocusManager* m = FocusManager::Ins();
  // A manager that is off drops the call before onDone, which would fail the test here.
  m->Register(go->GetComponent<FocusRoot>(), item->GetComponent<FocusItem>(), [] { FAIL(); });
  EXPECT_TRUE(m->Containers.empty());
  // Ins has added the listener too, but its events get no handlers until the manager is switched
  // on, so the three keys pass without effect.
  Engine::InputScript().Key(0, KeyCode::Return).Key(20, KeyCode::Escape).Key(30, KeyCode::RightArrow).Play();
  world.Step(40);
  EXPECT_EQ(m->CurrentFocusItem.get(), nullptr);
}

}  // namespace
}  // namespace ZyPlugin::Focus
