/*
 * Tests how a scroll button chooses its next focus item, set against the search of a plain item.
 * Each test places candidates at known offsets from a mover, steps the world so that the buttons'
 * Start can resolve mItem, then calls Search with a hand-made list. The step must come before the
 * search, since a button without mItem earns no same-content bonus.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_test_support.h"
#include "focus/focus_quarn_item.h"
#include "focus/focus_scroll_view.h"

namespace ZyPlugin::Focus {
namespace {

using namespace Engine;

class FocusScrollSearchTest : public UITest {
 public:
  GameObject* Content(const std::string& name) { return Box(name, root(), {0, 0}, {1200, 1200}); }

  // A scroll button with its own scroll item (or none) at `pos` from its parent's centre.
  FocusScrollViewButton* Button(const std::string& name, GameObject* parent, Vector2 pos, bool withItem = true) {
    GameObject* go = Box(name, parent->transform(), pos, {10, 10});
    // The item sits on the button's own object, where the button's Start finds it. Without it
    // mItem stays null, as the contents carry no item either.
    if (withItem) go->AddComponent<FocusScrollViewItem>();
    return go->AddComponent<FocusScrollViewButton>();
  }
  FocusItem* Plain(const std::string& name, GameObject* parent, Vector2 pos) {
    return Box(name, parent->transform(), pos, {10, 10})->AddComponent<FocusItem>();
  }
};

TEST_F(FocusScrollSearchTest, ScrollButtonsSearchANarrowerCone) {
  // 70 degrees off Right: cosine 0.34, inside the default 0.2 cone, outside 0.45.
  GameObject* content = Content("Content");
  FocusItem* target = Plain("Off", content, {34.2f, 94.0f});
  FocusItem* plain = Plain("Plain", content, {0, 0});
  FocusItem* button = Button("Button", content, {0, 0});
  world.Step();
  FocusItemList list{target, plain, button};
  // Both movers share one spot, so they see the target in the same direction and only their cones
  // differ. The button also meets the plain item at distance zero, which its cone rejects.
  EXPECT_EQ(plain->Search(FocusItem::DirVector(FocusDirType::Right), list), target);
  EXPECT_EQ(button->Search(FocusItem::DirVector(FocusDirType::Right), list), nullptr);
  EXPECT_EQ(button->Get(FocusDirType::Right, &list), button) << "nothing in the cone: focus stays";
}

TEST_F(FocusScrollSearchTest, InLineNeighboursOfTheSameContentWinAtAnyDistance) {
  // The mover at the centre; a near candidate slightly off the line (score 1.02) and a far one
  // exactly in line 500 away (1.002 before any bonus).
  enum Far { SameContentButton, OtherContentButton, ButtonWithoutItem, PlainSibling };
  struct Case {
    const char* what;
    bool moverIsButton;
    Far far;
    bool farWins;
  } cases[] = {
      {"+1000: both in one content", true, SameContentButton, true},
      {"no bonus: another content", true, OtherContentButton, false},
      {"no bonus: no scroll item", true, ButtonWithoutItem, false},
      {"+1500 for a plain sibling in line, whatever the distance", true, PlainSibling, true},
      {"the base search: in-line bonus only when near", false, PlainSibling, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* content = Content("Content");
    // Lies exactly over the first content, so a far button can change its parent without changing
    // its place.
    GameObject* other = Content("Other");
    FocusItem* mover = c.moverIsButton ? Button("Mover", content, {0, 0}) : Plain("Mover", content, {0, 0});
    // Distance 20.6 and cosine 0.97: below the 0.99 in-line limit, so the button's search gives it
    // no bonus.
    FocusItem* near = Plain("Near", content, {20, 5});
    FocusItem* far = nullptr;
    switch (c.far) {
      case SameContentButton: far = Button("Far", content, {500, 0}); break;
      case OtherContentButton: far = Button("Far", other, {500, 0}); break;
      case ButtonWithoutItem: far = Button("Far", content, {500, 0}, false); break;
      case PlainSibling: far = Plain("Far", content, {500, 0}); break;
    }
    world.Step();
    FocusItemList list{near, far, mover};
    EXPECT_EQ(mover->Search(FocusItem::DirVector(FocusDirType::Right), list), c.farWins ? far : near);
    // The error needs an in-line button whose mItem is null, which only one case sets up.
    EXPECT_EQ(world.log().Contains("FocusScrollViewButton : Far ViewItem is NULL"), c.far == ButtonWithoutItem);
    Object::DestroyImmediate(content);
    Object::DestroyImmediate(other);
    // Without this, one case's error would still be found by the next case's check.
    world.log().Clear();
  }
}

}  // namespace
}  // namespace ZyPlugin::Focus
