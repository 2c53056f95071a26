/*
 * Checks the shift that UpdatePos works out, the glide that follows it and the way focus starts
 * and stops that glide. The fixture puts the pivots of view and content at the top left, so the
 * content's anchored y equals the distance scrolled and an element's edges are plain distances
 * below the content's top. Each test steps the world once before calling UpdatePos or moving the
 * focus, because the item's Start looks up the view.
 */
#include "focus/focus_scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_test_support.h"

namespace ZyPlugin::Focus {
namespace {

using namespace Engine;

// A 300 x 400 view with its pivot and its content's at the top left; the content is 1200 tall.
class FocusScrollViewTest : public UITest {
 public:
  FocusScrollViewTest() {
    view = Box("View", root(), {0, 0}, {300, 400});
    viewRect()->SetPivot({0, 1});
    GameObject* c = GameObject::Create("Content");
    content = EnsureRectTransform(c);
    content->SetParent(view->transform(), false);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({300, 1200});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    // Keeps offsetX at 0 unless a test turns horizontal scrolling on.
    scroll->horizontal = false;
  }

  RectTransform* viewRect() const { return dynamic_cast<RectTransform*>(view->transform()); }

  // An element whose top is `top` units below the content's top.
  FocusScrollViewItem* Element(const std::string& name, float top, float height, Transform* parent = nullptr) {
    GameObject* go = Box(name, parent ? parent : content, {0, 0}, {300, height});
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    // Negative because y points up while top is measured downwards.
    rt->SetAnchoredPosition({0, -top});
    return go->AddComponent<FocusScrollViewItem>();
  }

  GameObject* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(FocusScrollViewTest, UpdatePosShiftsTheContentJustEnoughToShowTheElement) {
  struct Case {
    const char* what;
    float scrolled, top, height, offsetY;
  } cases[] = {
      {"half below: its bottom meets the view's bottom", 0, 350, 100, 50},
      {"inside: no shift", 0, 100, 100, 0},
      {"above: its top meets the view's top", 300, 200, 100, -100},
      {"taller than the view, top above it: its top edge wins", 600, 500, 600, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to precede UpdatePos, which measures from the content's current position. Scrolled by
    // 600, the view shows 600 to 1000; the element from 500 to 1100 sticks out both ways, and its
    // top gives 500 - 600 = -100.
    content->SetAnchoredPosition({0, c.scrolled});
    FocusScrollViewItem* item = Element("Element", c.top, c.height);
    world.Step();  // Start finds the view
    EXPECT_EQ(item->mViewRect.get(), viewRect());
    item->UpdatePos();
    EXPECT_FLOAT_EQ(item->offsetX, 0);
    EXPECT_FLOAT_EQ(item->offsetY, c.offsetY);
    // Holds for the case without a shift too: the flag is raised even when the target is the
    // current position.
    EXPECT_TRUE(item->IsCanMove());
    // At a rate of 8 per second, two seconds leave about e^-16 of the way, far below the 0.01
    // tolerance.
    world.StepSeconds(2);  // the glide
    EXPECT_NEAR(content->anchoredPosition().y, c.scrolled + c.offsetY, 0.01f);
    item->SetIsCanMove(false);
    // The next case builds its own element, whose Start looks up the view afresh.
    Object::DestroyImmediate(item->gameObject());
  }
}

TEST_F(FocusScrollViewTest, ElementsInAFixContainerCountFromItsTopLeft) {
  scroll->horizontal = true;
  content->SetSizeDelta({900, 1200});
  GameObject* row = Box("Row", content, {0, 0}, {900, 100});
  auto* rowRect = dynamic_cast<RectTransform*>(row->transform());
  rowRect->SetAnchorMin({0, 1});
  rowRect->SetAnchorMax({0, 1});
  rowRect->SetPivot({0, 1});
  rowRect->SetAnchoredPosition({0, -450});
  row->AddComponent<FocusScrollViewFix>();
  FocusScrollViewItem* item = Element("Cell", 0, 100, row->transform());
  // Replaces the 300 width that Element gives, so the right edge falls at 500 + 100 = 600.
  dynamic_cast<RectTransform*>(item->transform())->SetSizeDelta({100, 100});
  dynamic_cast<RectTransform*>(item->transform())->SetAnchoredPosition({500, 0});
  world.Step();
  ASSERT_TRUE(item->mViewFix);
  // The cell's own left and bottom are 500 and -100; the row adds 0 and -450.
  EXPECT_FLOAT_EQ(item->LeftX(), 500);
  EXPECT_FLOAT_EQ(item->BottomY(), -550);
  item->UpdatePos();
  EXPECT_FLOAT_EQ(item->offsetX, -300);  // its right edge, 600, meets the view's, 300
  EXPECT_FLOAT_EQ(item->offsetY, 150);   // its bottom, 550 down, meets the view's, 400 down
}

TEST_F(FocusScrollViewTest, TheContentGlidesWhileItsButtonHasTheFocus) {
  FocusScrollViewItem* below = Element("Below", 450, 100);  // 150 below the view's bottom
  auto* button = below->gameObject()->AddComponent<FocusScrollViewButton>();
  auto* elsewhere = Box("Elsewhere", root(), {0, 0}, {10, 10})->AddComponent<FocusItem>();
  world.Step();
  ASSERT_EQ(button->mItem.get(), below);

  FocusManager::Ins()->Focus(button);
  // Few enough frames that the glide is still under way when the focus leaves.
  world.Step(3);
  float midway = content->anchoredPosition().y;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 150);
  FocusManager::Ins()->Focus(elsewhere);
  EXPECT_FALSE(below->IsCanMove());
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, midway) << "the content stays where it was";

  // The target is worked out again from the midway position: the shift is now 150 - midway, so the
  // content still ends at 150.
  FocusManager::Ins()->Focus(button);
  world.StepSeconds(2);
  EXPECT_NEAR(content->anchoredPosition().y, 150, 0.01f);
}

TEST_F(FocusScrollViewTest, AListInsideAMarginedViewportTakesTheViewportAsItsView) {
  // A drop-down list: the scroll view 324 tall, its viewport inset 6 a side with its pivot on its
  // top edge, the content on the viewport's top; rows of 52.
  viewRect()->SetSizeDelta({300, 324});
  GameObject* vp = GameObject::Create("Viewport");
  auto* viewport = EnsureRectTransform(vp);
  viewport->SetParent(view->transform(), false);
  viewport->SetAnchorMin({0, 0});
  viewport->SetAnchorMax({1, 1});
  // The pivot's x differs from the content's, which does not matter while horizontal scrolling is
  // off; the y must match for the vertical sums to hold.
  viewport->SetPivot({0.5f, 1});
  viewport->SetOffsetMin({6, 6});
  viewport->SetOffsetMax({-6, -6});
  content->SetParent(viewport, false);
  content->SetAnchoredPosition({0, 0});
  // 288 is the viewport's width, 300 - 12, and 832 is 16 rows of 52.
  content->SetSizeDelta({288, 832});
  scroll->viewport = viewport;
  FocusScrollViewItem* row = Element("Row_7", 7 * 52, 52);
  // Must be set before the step, or Start would fill in the scroll view's own rect. Its height of
  // 324 would give a shift of 416 - 324 = 92 instead of 416 - 312 = 104.
  row->mViewRect = viewport;
  world.Step();
  row->UpdatePos();
  EXPECT_FLOAT_EQ(row->offsetY, 8 * 52 - 312);  // its bottom meets the viewport's
  world.StepSeconds(2);
  Vector3 r[4], v[4];
  dynamic_cast<RectTransform*>(row->transform())->GetWorldCorners(r);
  viewport->GetWorldCorners(v);
  // Compares the bottom edges in world space, so the insets and pivots are checked along with the
  // offset.
  EXPECT_NEAR(r[0].y, v[0].y, 0.01f);
}

TEST_F(FocusScrollViewTest, UpdatePosWithoutAViewDoesNothing) {
  GameObject* loose = Box("Loose", root(), {0, 0}, {100, 100});
  auto* item = loose->AddComponent<FocusScrollViewItem>();
  world.Step();
  // No ScrollRect lies above the box, so mView is still null and UpdatePos returns before raising
  // the flag.
  item->UpdatePos();
  EXPECT_FALSE(item->IsCanMove());
  EXPECT_FALSE(item->mView);
}

}  // namespace
}  // namespace ZyPlugin::Focus
