/*
 * Checks which item a move returns, for the plain item and for the variants with neighbour lists
 * and exceptions. The tests call Get or Search directly on a hand-built list and step no frames,
 * so they set Root themselves or call FindRoot where it matters. The largest test is a table whose
 * rows place candidates around an item at the origin; the others build small screens for links,
 * coincident points, list precedence, positions and names.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "focus/focus_test_support.h"
#include "ui/effects/ugui_grey.h"

namespace ZyPlugin::Focus {
namespace {

using Engine::Vector2;

// A candidate of the search: where it sits and what is done to it before the move.
struct Cand {
  Vector2 pos;
  // Runs after the candidate's Root has been set, so a row can take the root away again.
  std::function<void(FocusItem&)> setup = nullptr;
  bool child = false;  // a child of the moving item rather than its sibling
  // At 40 units with DisWeight 200, w is 5, so a sibling there would earn the 1500 bonus itself;
  // the other container denies it that.
  bool nephew = false;  // under another container at the same place (neither sibling nor child)
};

struct SearchCase {
  const char* name;
  FocusDirType dir;
  std::vector<Cand> cands;
  // -1 fits because Get returns the moving item when no candidate qualifies.
  int expected;  // index into cands; -1: the moving item itself
  // Applied before the candidates are created; rows use it to change the weights of the moving
  // item.
  std::function<void(FocusItem&)> self = nullptr;
};

class FocusSearchTest : public FocusTest {};

auto Grey = [](FocusItem& i) { UGUIGrey::SetGreyMaterail(i.GetComponent<Engine::Image>(), true, nullptr); };
auto Clear = [](FocusItem& i) { i.GetComponent<Engine::Image>()->color.a = 0; };
auto NoHit = [](FocusItem& i) { i.GetComponent<Engine::Image>()->raycastTarget = false; };
// Clears the item's own switch and leaves its object active, so this row tests that flag alone.
auto Off = [](FocusItem& i) { i.SetIsActive(false); };

TEST_F(FocusSearchTest, MovesByWeightedScore) {
  // With default weights (100,0) scores 0.01 + 1 = 1.01 and (50,40) about 0.016 + 0.78 = 0.80, so
  // the second wins only if the first is excluded. In the bonus rows the candidate at 100 gets 2 +
  // 1 + 1500 = 1503 against 5 + 1 = 6 for the one at 40. In the root row the rootless one has 1.02
  // and the other about 1.0 + 5 = 6.0.
  const std::vector<SearchCase> cases = {
      {"aligned far beats near off-axis", FocusDirType::Right, {{{50, 40}}, {{100, 0}}}, 1},
      {"straight above is outside a Right cone", FocusDirType::Right, {{{0, 100}}}, -1},
      {"behind is outside the cone", FocusDirType::Left, {{{100, 0}}}, -1},
      {"Up and Down", FocusDirType::Down, {{{0, 100}}, {{0, -100}}}, 1},
      {"equal scores: the earlier", FocusDirType::Right, {{{50, 40}}, {{50, -40}}}, 0},
      {"greyed is no candidate", FocusDirType::Right, {{{100, 0}, Grey}, {{50, 40}}}, 1},
      {"transparent is no candidate", FocusDirType::Right, {{{100, 0}, Clear}, {{50, 40}}}, 1},
      {"transparent with IgnoreAlpha is",
       FocusDirType::Right,
       {{{100, 0}, [](FocusItem& i) { Clear(i), i.IgnoreAlpha = true; }}, {{50, 40}}},
       0},
      {"no hit target is no candidate", FocusDirType::Right, {{{100, 0}, NoHit}, {{50, 40}}}, 1},
      {"switched off is no candidate", FocusDirType::Right, {{{100, 0}, Off}, {{50, 40}}}, 1},
      {"transparent group is no candidate",
       FocusDirType::Right,
       {{{100, 0}, [](FocusItem& i) { i.gameObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0; }}, {{50, 40}}},
       1},
      // DisWeight 200: the aligned sibling at 100 has w = 2 > 1.1 and takes the 1500.
      {"in-line sibling bonus inside DisWeight/1.1",
       FocusDirType::Right,
       {{{100, 0}}, {{40, 0}, nullptr, false, true}},
       0,
       [](FocusItem& s) { s.DisWeight = 200; }},
      {"in-line child bonus too",
       FocusDirType::Right,
       {{{100, 0}, nullptr, true}, {{40, 0}, nullptr, false, true}},
       0,
       [](FocusItem& s) { s.DisWeight = 200; }},
      // At 190, w = 1.05: no bonus, and the nearer one wins.
      {"no bonus outside DisWeight/1.1",
       FocusDirType::Right,
       {{{190, 0}}, {{40, 0}, nullptr, false, true}},
       1,
       [](FocusItem& s) { s.DisWeight = 200; }},
      {"RootWeight prefers the own root",
       FocusDirType::Right,
       {{{50, 0}, [](FocusItem& i) { i.Root = nullptr; }}, {{100, 10}}},
       1,
       [](FocusItem& s) { s.RootWeight = 5; }},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    FocusRoot* screen = Screen("Screen");
    auto* self = Item("Self", screen, {0, 0});
    self->Root = screen;
    if (c.self) c.self(*self);
    // Sits at the screen's origin, so its children keep comparable positions while having a parent
    // other than the moving item's.
    auto* other = Box("Other", screen->transform(), {0, 0}, {1, 1});
    FocusItemList list{self};
    std::vector<FocusItem*> made;
    for (size_t i = 0; i < c.cands.size(); ++i) {
      const Cand& k = c.cands[i];
      Engine::Component* parent = k.child ? static_cast<Engine::Component*>(self)
                                  : k.nephew ? static_cast<Engine::Component*>(other->transform())
                                             : screen;
      auto* item = Item("C" + std::to_string(i), parent, k.pos);
      if (k.child) item->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(k.pos);
      item->Root = screen;
      if (k.setup) k.setup(*item);
      list.emplace_back(item);
      made.push_back(item);
    }
    FocusItem* got = self->Get(c.dir, &list);
    EXPECT_EQ(got, c.expected < 0 ? self : made[c.expected]);
    // Removes the row's whole screen at once, so the next row starts without leftover items.
    Engine::Object::DestroyImmediate(screen->gameObject());
  }
}

TEST_F(FocusSearchTest, ExplicitNeighboursAndBlockedDirections) {
  FocusRoot* screen = Screen("Screen");
  auto* self = Item("Self", screen, {0, 0});
  auto* near = Item("Near", screen, {100, 0});
  // Straight above, so its dot for a Right move is 0 and the search could not return it; getting
  // it proves that the link was used.
  auto* linked = Item("Linked", screen, {0, 300});
  FocusItemList list{self, near, linked};

  self->Right = linked;
  EXPECT_EQ(self->Get(FocusDirType::Right, &list), linked);
  linked->SetIsActive(false);
  EXPECT_EQ(self->Get(FocusDirType::Right, &list), near) << "an inactive link gives way to the search";
  linked->SetIsActive(true);
  self->DisableRight = true;
  EXPECT_EQ(self->Get(FocusDirType::Right, &list), self) << "blocked even with a link";
  EXPECT_EQ(self->Get(FocusDirType::Right, nullptr), self);
  // A value outside the enumerators keeps the item where it is.
  EXPECT_EQ(self->Get(static_cast<FocusDirType>(7), &list), self);
}

TEST_F(FocusSearchTest, CoincidentCandidateIsLoggedAndSkipped) {
  FocusRoot* screen = Screen("Screen");
  auto* self = Item("Self", screen, {0, 0});
  // A coincident point has dot 0, which the default cone of 0.2 would drop without a log line; -1
  // lets it reach the check.
  self->Dot = -1;
  auto* same = Item("Same", screen, {0, 0});
  FocusItemList list{self, same};
  // Search is called directly because Get would turn its null into the item itself.
  EXPECT_EQ(self->Search({1, 0, 0}, list), nullptr);
  EXPECT_TRUE(world.log().Contains("找到完全重合的点，跳过Same"));
}

TEST_F(FocusSearchTest, MultiListsComeBeforeTheSearch) {
  FocusRoot* screen = Screen("Screen");
  auto* self = Item<FocusItemMulti>("Self", screen, {0, 0});
  auto* near = Item("Near", screen, {100, 0});
  auto* off = Item("Off", screen, {300, 0});
  // Lies outside the cone of a Right move, so it can be returned only from the Rights list.
  auto* far = Item("Far", screen, {0, -300});
  off->SetIsActive(false);
  FocusItemList list{self, near, off, far};
  self->Rights = {off, far};
  EXPECT_EQ(self->Get(FocusDirType::Right, &list), far) << "the first active entry, even off to the side";
  self->Rights = {off};
  EXPECT_EQ(self->Get(FocusDirType::Right, &list), near) << "only inactive entries: the search";
  // Link and list now name different items, which shows which of them is asked first.
  self->Right = near;
  self->Rights = {far};
  EXPECT_EQ(self->Get(FocusDirType::Right, &list), near) << "an active link first";
  EXPECT_EQ(FocusItemMulti::FindTheItem({off}), nullptr);
}

TEST_F(FocusSearchTest, ExceptListsTakeTheNextBest) {
  FocusRoot* screen = Screen("Screen");
  auto* self = Item<FocusItemWithExcept>("Self", screen, {0, 0});
  auto* below = Item("Below", screen, {0, -100});
  auto* further = Item("Further", screen, {0, -200});
  FocusItemList list{self, below, further};
  // Below would win the search with 1.01 against 1.005 for Further.
  self->DownExcept = {below};
  EXPECT_EQ(self->Get(FocusDirType::Down, &list), further);
  // No exception list means the input comes back complete.
  EXPECT_EQ(FocusItemWithExcept::Except(list, nullptr).size(), 3u);

  // Moving away through a link drops the first-focus mark, as for every item.
  self->FirstFocus = true;
  // The link points up to an item that lies below: an explicit neighbour is taken without regard
  // to geometry.
  self->Up = below;
  EXPECT_EQ(self->Get(FocusDirType::Up, &list), below);
  EXPECT_FALSE(self->FirstFocus);
}

TEST_F(FocusSearchTest, FocusPositionAndIdentity) {
  FocusRoot* screen = Screen("Screen");
  auto* group = Box("Group", screen->transform(), {0, 0}, {200, 200});
  auto* self = Item("Self", group->transform(), {10, 20});
  self->OffsetPos = {5, -5};
  Engine::Vector3 own = self->GetFocusPos(true);
  Vector2 centre = Centre(self->gameObject());
  EXPECT_FLOAT_EQ(own.x, centre.x + 5);
  EXPECT_FLOAT_EQ(own.y, centre.y - 5);

  auto* force = Box("Force", screen->transform(), {-100, -100}, {10, 10});
  self->ForceFocusPos = force->GetComponent<Engine::RectTransform>();
  Engine::Vector3 forced = self->GetFocusPos(false);
  EXPECT_FLOAT_EQ(forced.x, Centre(force).x + 5);
  EXPECT_FLOAT_EQ(self->GetFocusPos(true).x, own.x) << "the search ignores the override";
  // An override counts only while its object is active, so the position falls back to the item's
  // own rectangle.
  force->SetActive(false);
  EXPECT_FLOAT_EQ(self->GetFocusPos(false).x, own.x);

  // EncodeString reads Root without looking it up, so it has to be found first.
  self->FindRoot();
  // Screen appears twice because it is both the root and the grandparent.
  EXPECT_EQ(self->EncodeString(), "ScreenScreenGroupSelf");
  // Above 0.9 the weight is capped at 1000, where plain scaling would give 950.
  EXPECT_FLOAT_EQ(FocusItem::WeightByDot(0.95f), 1000);
  EXPECT_FLOAT_EQ(FocusItem::WeightByDot(0.5f), 500);
}

}  // namespace
}  // namespace ZyPlugin::Focus
