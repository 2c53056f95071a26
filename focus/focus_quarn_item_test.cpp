#include "focus/focus_quarn_item.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/ui_test_support.h"

namespace ZyPlugin::Focus {
namespace {

using namespace Engine;

// Runs `once` in its next Update, where the key listener would move the focus.
class KeyFrame : public Behaviour {
 public:
  std::function<void()> once;

 protected:
  void Update() override {
    if (once) std::exchange(once, nullptr)();
  }
};

// A 300-unit view over 20 cells of 100, each with a FocusQuarnItem.
class FocusQuarnItemTest : public UITest {
 public:
  FocusQuarnItemTest() {
    GameObject* cell = Box("Cell", root(), {0, 0}, {300, 100});
    cell->AddComponent<FocusQuarnItem>();
    GameObject* list = Box("List", root(), {0, 0}, {300, 300});
    list->SetActive(false);
    grid = list->AddComponent<SimpleScroller>();
    grid->cellTemplate = cell->GetComponent<RectTransform>();
    list->SetActive(true);
    grid->SetDatas(std::vector<std::any>(20));
    keys = GameObject::Create("Keys")->AddComponent<KeyFrame>();
    world.Step();  // the cells start
  }

  FocusQuarnItem* Item(int index) const { return grid->CellFor(index)->root->GetComponent<FocusQuarnItem>(); }

  SimpleScroller* grid = nullptr;
  KeyFrame* keys = nullptr;
};

TEST_F(FocusQuarnItemTest, FocusGlidesTheCellsStartEdgeToTheViewsMiddle) {
  FocusQuarnItem* item = Item(3);
  EXPECT_EQ(item->index, 3);
  EXPECT_EQ(item->scroller.get(), grid);
  FocusManager::Ins()->Focus(item);
  EXPECT_TRUE(grid->isSmoothScrolling());
  world.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(grid->scrollOffset(), 150);  // 300 - 300 / 2
}

TEST_F(FocusQuarnItemTest, TheRequestAFrameLaterTakesOverFromAScrollThatWasRunning) {
  // A short scroll still runs when the key moves the focus, and ends later in that frame.
  ASSERT_TRUE(grid->SmoothScrollTo(1, 0.005f, 0, 0));
  keys->once = [&] { FocusManager::Ins()->Focus(Item(3)); };
  world.Step();
  EXPECT_FLOAT_EQ(grid->scrollOffset(), 100) << "the first request was left out";
  world.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(grid->scrollOffset(), 150);
}

}  // namespace
}  // namespace ZyPlugin::Focus
