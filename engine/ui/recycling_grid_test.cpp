/*
 * Checks which items a RecyclingGrid binds, where it puts their cells and where its scrolls come
 * to rest. The fixture builds a 300 x 300 view with 100 x 100 cells and no spacing, so every
 * expected offset can be worked out by hand. A test fills the grid with ResetItems, then scrolls
 * it at once, by moving the content itself or by a timed glide; the last two need `world` stepped
 * before the result can be read.
 */
#include "engine/ui/recycling_grid.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_test_support.h"

namespace Engine {
namespace {

class LoggingGrid : public RecyclingGrid {
 public:
  // Item indices in the order they were bound, repeats included. It keeps growing, so a test
  // clears it just before the call it wants to measure.
  std::vector<int> bound;

 protected:
  void UpdateCellViewsHolder(GridCell& cell) override { bound.push_back(cell.itemIndex); }
};

class RecyclingGridTest : public UITest {
 public:
  // A 300 x 300 view over cells of 100 x 100.
  LoggingGrid* MakeGrid(bool horizontal, int perLine) {
    GameObject* view = Box("View", root(), {0, 0}, {300, 300});
    GameObject* content = GameObject::Create("Content");
    EnsureRectTransform(content)->SetParent(view->transform(), false);
    GameObject* cell = Box("Cell", root(), {0, 0}, {100, 100});
    view->SetActive(false);  // fields first, then Awake
    auto* grid = view->AddComponent<LoggingGrid>();
    grid->content = content->GetComponent<RectTransform>();
    grid->cellTemplate = cell->GetComponent<RectTransform>();
    grid->horizontal = horizontal;
    grid->cellsPerLine = perLine;
    view->SetActive(true);
    return grid;
  }

  // Comes out in ascending order because visibleCells() is an ordered map; the literal lists below
  // rely on that.
  static std::vector<int> Visible(const RecyclingGrid* grid) {
    std::vector<int> out;
    for (auto& [index, cell] : grid->visibleCells()) out.push_back(index);
    return out;
  }

  // World top-left corner of a cell relative to the view's.
  static Vector2 TopLeftInView(const RecyclingGrid* grid, int index) {
    Vector3 c[4], v[4];
    grid->CellFor(index)->root->GetWorldCorners(c);
    dynamic_cast<RectTransform*>(grid->transform())->GetWorldCorners(v);
    return {c[1].x - v[1].x, c[1].y - v[1].y};
  }
};

TEST_F(RecyclingGridTest, BindsOnlyTheCellsInViewAndReusesThem) {
  LoggingGrid* grid = MakeGrid(false, 2);
  grid->ResetItems(20);
  // Lines 0..3 touch a 300-unit view (the fourth only at its edge).
  EXPECT_EQ(Visible(grid), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(TopLeftInView(grid, 3), Vector2(100, -100));
  int made = grid->content->childCount();

  grid->bound.clear();
  grid->SetScrollOffset(5000);  // clamped to the last page: 1000 - 300
  EXPECT_FLOAT_EQ(grid->scrollOffset(), 700);
  EXPECT_EQ(Visible(grid), (std::vector<int>{14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(grid->bound, (std::vector<int>{14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(TopLeftInView(grid, 14), Vector2(0, 0));
  EXPECT_EQ(grid->content->childCount(), made) << "cells are reused, not made anew";

  // A shorter list rebinds what stays and pulls the offset back.
  grid->bound.clear();
  // Three items make two lines, 200 units in all, which is less than the view, so 0 is the one
  // offset left.
  grid->ResetItems(3);
  EXPECT_FLOAT_EQ(grid->scrollOffset(), 0);
  EXPECT_EQ(Visible(grid), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(grid->bound, (std::vector<int>{0, 1, 2}));
  grid->ResetItems(0);
  EXPECT_TRUE(grid->visibleCells().empty());
  EXPECT_FALSE(grid->SmoothScrollTo(0, 0.1f, 0, 0));
}

TEST_F(RecyclingGridTest, DraggingTheContentRebindsAtTheEndOfTheFrame) {
  LoggingGrid* grid = MakeGrid(false, 1);
  grid->ResetItems(10);
  grid->content->SetAnchoredPosition({0, 450});  // as a ScrollRect drag does
  // The content was moved without a call to the grid, so a frame has to run before the cells can
  // follow. The view then spans 450 to 750, touching items 4 to 7.
  world.Step();
  EXPECT_EQ(Visible(grid), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(RecyclingGridTest, SmoothScrollPlacesTheItemAndLeavesARunningScrollAlone) {
  // `offset` is index * 100 + pivot * 100 - normalizedOffset * 300, held to 0..1700. The third
  // case gives 1000 + 50 - 150 = 900; the last gives 100 - 150 = -50, which becomes 0.
  struct Case {
    bool horizontal;
    int index;
    float normalizedOffset, pivot, offset;
  } cases[] = {
      {false, 10, 0.5f, 0, 850},  // start edge at the view's middle
      {false, 10, 1, 1, 800},     // end edge at the view's end
      {true, 10, 0.5f, 0.5f, 900},
      {false, 19, 0, 0, 1700},    // clamped to the end
      {false, 1, 0.5f, 0, 0},     // clamped to the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    LoggingGrid* grid = MakeGrid(c.horizontal, 1);
    grid->ResetItems(20);
    ASSERT_TRUE(grid->SmoothScrollTo(c.index, 0.15f, c.normalizedOffset, c.pivot));
    world.Step();
    EXPECT_TRUE(grid->isSmoothScrolling());
    EXPECT_FALSE(grid->SmoothScrollTo(0, 0.15f, 0, 0)) << "a running scroll is left alone";
    // Longer than the 0.15 s glide, so the scroll has run out and the offset must be exactly the
    // target.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(grid->isSmoothScrolling());
    EXPECT_FLOAT_EQ(grid->scrollOffset(), c.offset);
    EXPECT_NE(grid->CellFor(c.index), nullptr) << testing::PrintToString(Visible(grid));
    Object::DestroyImmediate(grid->gameObject());
  }
}

TEST_F(RecyclingGridTest, OverridingARunningScrollRetargetsIt) {
  LoggingGrid* grid = MakeGrid(false, 1);
  grid->ResetItems(20);
  std::vector<float> progress;
  ASSERT_TRUE(grid->SmoothScrollTo(15, 1, 0, 0));
  world.Step(3);
  // The callback holds `progress` by reference, so the glide has to finish before the test
  // returns; 0.2 s covers its 0.1 s.
  ASSERT_TRUE(grid->SmoothScrollTo(2, 0.1f, 0, 0, [&](float t) { progress.push_back(t); }, true));
  world.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(grid->scrollOffset(), 200);
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1);
}

}  // namespace
}  // namespace Engine
