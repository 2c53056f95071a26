/*
 * Runs the demo's controller and cells on a real scroller with scripted random numbers, so that
 * each item's colour can be computed beforehand. The one test follows the list through set-up,
 * scrolling and clearing.
 */
#include "focus/simple_scroller.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/ui_test_support.h"
#include "focus/simple_scroller_demo.h"

namespace ZyPlugin::Focus {
namespace {

using namespace Engine;

class SimpleScrollerTest : public UITest {};

TEST_F(SimpleScrollerTest, DemoCellsShowTheirIndexAndColour) {
  auto draws = std::make_shared<ScriptedRandom>();
  // Ten items with three draws each use up the 30 values.
  for (int i = 0; i < 30; ++i) draws->PushFloat(i / 30.0f);
  Random::SetSource(draws);

  GameObject* cell = Box("Cell", root(), {0, 0}, {150, 50});
  cell->transform()->SetLocalScale({2, 2, 1});
  auto* title = GameObject::Create("Title");
  title->AddComponent<RectTransform>()->SetParent(cell->transform(), false);
  auto* myCell = cell->AddComponent<MyCell>();
  myCell->title = title->AddComponent<Text>();
  myCell->background = cell->GetComponent<Image>();

  GameObject* list = Box("List", root(), {0, 0}, {300, 250});
  // The list stays inactive until cellTemplate and count are set, because Awake reads the first
  // and Start the second.
  list->SetActive(false);
  auto* scroller = list->AddComponent<SimpleScroller>();
  scroller->cellTemplate = cell->GetComponent<RectTransform>();
  list->AddComponent<MyController>()->count = 10;
  list->SetActive(true);
  world.Step();

  ASSERT_TRUE(scroller->viewport);
  EXPECT_EQ(scroller->viewport->name(), "ViewPort");
  EXPECT_EQ(scroller->content->transform()->parent(), scroller->viewport.get());
  EXPECT_FALSE(cell->activeSelf());
  EXPECT_EQ(scroller->cellSize(), Vector2(300, 100)) << "the template's size times its scale";
  ASSERT_EQ(scroller->Data.size(), 10u);

  auto shown = [&](int index) {
    GridCell* c = scroller->CellFor(index);
    // EXPECT_NE does not stop the test, so a missing cell must still give a value: an empty text
    // and a default colour.
    EXPECT_NE(c, nullptr) << index;
    auto* view = c ? c->root->GetComponent<MyCell>() : nullptr;
    return view ? std::make_pair(view->title->text, view->background->color) : std::make_pair(std::string(), Color());
  };
  // Item i takes draws 3i to 3i + 2, so item 2 has draws 6, 7 and 8.
  EXPECT_EQ(shown(2), std::make_pair(std::string(" Item 2"), Color(6 / 30.0f, 7 / 30.0f, 8 / 30.0f, 1)));

  scroller->SetScrollOffset(700);  // a reused cell shows its new item
  EXPECT_EQ(shown(9).first, " Item 9");
  EXPECT_EQ(shown(9).second, Color(27 / 30.0f, 28 / 30.0f, 29 / 30.0f, 1));

  scroller->ClearActive();
  EXPECT_TRUE(scroller->Data.empty());
  EXPECT_TRUE(scroller->visibleCells().empty());
}

}  // namespace
}  // namespace ZyPlugin::Focus
