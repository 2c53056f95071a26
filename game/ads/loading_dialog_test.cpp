/*
 * Checks the ring dialog by its timing and by what remains on the menu stack. Each test opens one
 * or two rings, steps the world in 0.05 s frames and compares the page's groups and the actions
 * that ran.
 */
#include "game/ads/loading_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/ads_test_support.h"

namespace GameClient {
namespace {

class LoadingDialogTest : public Testing::AdsTest {
 protected:
  LoadingDialogTest() {
    Start();
    world().SetDeltaTime(0.05f);
  }

  static UI::LoadingDialog* Top() {
    // The last group of the last page, so call it right after Show(), before anything else opens.
    const ZyUI::UIGroupPtr& top = ModMenu::Ins()->Pages.back()->Groups.back();
    return top->Items.front().Instance->GetComponent<UI::LoadingDialog>();
  }
};

TEST_F(LoadingDialogTest, TheRingFillsInEightTenthsOfASecondThenClosesAndRunsTheAction) {
  int done = 0;
  UI::LoadingDialog::Show([&done] { ++done; });
  EXPECT_EQ(TopPage(), "MainGameBoard | LoadingDialog");
  UI::LoadingDialog* dialog = Top();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->ImgCircle);
  EXPECT_EQ(dialog->ImgCircle->fillAmount(), 0);

  world().StepSeconds(0.4f);
  // One frame moves the fill by 0.05 / 0.8 = 0.0625, so the tolerance allows for one frame more or
  // less.
  EXPECT_NEAR(dialog->ImgCircle->fillAmount(), 0.5f, 0.07f);
  world().StepSeconds(0.3f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(TopPage(), "MainGameBoard | LoadingDialog");
  world().StepSeconds(0.15f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TopPage(), "MainGameBoard");
  // The extra second would reveal an action that runs twice.
  world().StepSeconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(LoadingDialogTest, EachOpeningClosesItsOwnRingAndRunsItsOwnAction) {
  std::vector<std::string> done;
  UI::LoadingDialog::Show([&done] { done.push_back("first"); });
  world().StepSeconds(0.4f);
  UI::LoadingDialog::Show([&done] { done.push_back("second"); });
  EXPECT_EQ(TopPage(), "MainGameBoard | LoadingDialog | LoadingDialog");
  // The first ring is now 0.85 s old and the second 0.45 s, so only the first is full.
  world().StepSeconds(0.45f);
  EXPECT_EQ(done, std::vector<std::string>{"first"});
  EXPECT_EQ(TopPage(), "MainGameBoard | LoadingDialog") << "the first ring went from under the second";
  world().StepSeconds(0.4f);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(TopPage(), "MainGameBoard");
}

TEST_F(LoadingDialogTest, ADialogOpenedAboveTheRingStaysOpen) {
  int done = 0;
  UI::LoadingDialog::Show([&done] { ++done; });
  // The panel lies above the ring, so closing the top group instead of the ring's own would remove
  // the wrong dialog.
  ModMenu::Ins()->Overlay({"UI/Panel"});
  world().StepSeconds(0.85f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TopPage(), "MainGameBoard | Panel");
}

}  // namespace
}  // namespace GameClient
