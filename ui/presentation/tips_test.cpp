/*
 * Checks the toast, the busy indicator, the black fade and the page fade-in by stepping a
 * simulated clock and reading alpha and active state. PresentationTest supplies the scene's stacks
 * and singletons; BareTest makes the static calls without them. Many steps land just before or
 * just after a transition, so changing a duration in the components changes what must be expected
 * here. Times add up within a test, since state carries over from step to step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/presentation/black.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/presentation_test_support.h"
#include "ui/presentation/ui_fade_in.h"
#include "ui/presentation/wait_tip.h"

namespace UI::Testing {
namespace {

using TipTest = PresentationTest;

// The singletons can be found although their objects are inactive, and the tip stack sorts above
// the menu stack.
TEST_F(TipTest, TheSceneObjectsStandReadyAndHidden) {
  ASSERT_TRUE(ModMenu::Ins());
  ASSERT_TRUE(ModTip::Ins());
  ASSERT_TRUE(Black::Ins());
  ASSERT_TRUE(WaitTip::Ins());
  EXPECT_FALSE(Black::Ins()->gameObject()->activeSelf());
  EXPECT_FALSE(WaitTip::Ins()->gameObject()->activeSelf());
  EXPECT_GT(ModTip::Ins()->ThisCanvas->sortingOrder, ModMenu::Ins()->ThisCanvas->sortingOrder);
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(TipTest, AToastLastsTwoSecondsAndASecondOneRestartsIt) {
  CommonTip::Show("first");
  CommonTip* tip = CommonTip::Ins();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->transform()->parent(), ModTip::Ins()->transform());
  EXPECT_EQ(tip->Content->text, "first");
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 1);

  world.StepSeconds(0.5f);  // 1 s in: a second toast
  CommonTip::Show("second");
  EXPECT_EQ(CommonTip::Ins(), tip);
  EXPECT_EQ(tip->Content->text, "second");
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 0);
  // 2.95 s since the first toast and 1.95 s since the second, so the tip is still showing; the
  // next 0.1 s takes the second past its 2 s.
  world.StepSeconds(1.95f);  // past the first toast's end
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_GT(tip->CanvasGroup->alpha, 0);
  world.StepSeconds(0.1f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(tip->CanvasGroup->alpha, 0);

  CommonTip::Show();  // the same instance again, with the text it holds
  EXPECT_EQ(CommonTip::Ins(), tip);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_EQ(tip->Content->text, "second");
}

TEST_F(TipTest, BusyIndicatorStaysInvisibleForItsFirstSecond) {
  WaitTip* wait = WaitTip::Ins();
  WaitTip::Show();
  world.StepSeconds(0.5f);
  EXPECT_TRUE(wait->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 0);
  // Hiding at 0.5 s must cancel the pending delay; the 2 s step would otherwise run past its end
  // and reveal the indicator.
  WaitTip::Hide();
  world.StepSeconds(2);
  EXPECT_FALSE(wait->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 0);

  WaitTip::Show();
  // 0.97 s is just short of the delay, 1.03 s falls inside the 0.1 s fade, and 1.13 s is past the
  // fade's end at 1.1 s.
  world.StepSeconds(0.97f);
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 0);
  world.StepSeconds(0.06f);
  EXPECT_GT(wait->CanvasGroup->alpha, 0);
  world.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 1);
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 1);
  WaitTip::Hide();
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 0);
}

TEST_F(TipTest, TwoShowsStartTwoDelaysAndOneHideEndsBoth) {
  WaitTip* wait = WaitTip::Ins();
  WaitTip::Show();
  world.StepSeconds(0.5f);
  WaitTip::Show();
  // 1.05 s after the first call but 0.55 s after the second, so the visible alpha comes from the
  // first delay. The 1 s step after Hide passes 1.5 s, where the second delay would have ended.
  world.StepSeconds(0.55f);  // the first delay is over
  EXPECT_GT(wait->CanvasGroup->alpha, 0);
  WaitTip::Hide();
  world.StepSeconds(1);
  EXPECT_FALSE(wait->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(wait->CanvasGroup->alpha, 0);
}

TEST_F(TipTest, ANewFadeCancelsTheRunningOneWithoutItsCallback) {
  std::vector<std::string> ran;
  Black* black = Black::Ins();
  Black::FadeIn(0.5f, [&] { ran.push_back("a"); });
  EXPECT_TRUE(black->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 1);
  world.StepSeconds(0.2f);
  Black::FadeIn(0.5f, [&] { ran.push_back("b"); });
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 1);
  // 0.65 s in: the first fade would have ended at 0.5 s, the second ends at 0.7 s. The empty list
  // shows that the replaced fade dropped its callback.
  world.StepSeconds(0.45f);
  EXPECT_TRUE(ran.empty());
  world.StepSeconds(0.1f);  // 0.75 s after the first call
  EXPECT_EQ(ran, std::vector<std::string>{"b"});
  EXPECT_FALSE(black->gameObject()->activeSelf());

  // The given second is split into halves of 0.5 s: the fade out is over by 0.55 s and the fade in
  // by 1.05 s.
  Black::FadeOutIn(1, [&] { ran.push_back("out"); }, [&] { ran.push_back("in"); });
  EXPECT_FLOAT_EQ(black->CanvasGroup->alpha, 0);
  world.StepSeconds(0.55f);
  EXPECT_EQ(ran.back(), "out");
  world.StepSeconds(0.5f);
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "out", "in"}));
  EXPECT_FALSE(black->gameObject()->activeSelf());
}

// A screen with UIFadeIn fades in when covered onto the stack and when uncovered, not when a
// dialog over it closes.
TEST_F(TipTest, PagesFadeInFromBlackWhenShownAndUncovered) {
  auto page = [](const char* name) {
    return Engine::Template::Parse({{"name", name}, {"rect", nlohmann::json::object()}, {"components", {{{"type", "UIFadeIn"}}}}}, name);
  };
  auto dialog = Engine::Template::Parse({{"name", "D"}, {"rect", nlohmann::json::object()}}, "D");
  Engine::GameObject* black = Black::Ins()->gameObject();
  ModMenu* menu = ModMenu::Ins();
  menu->Cover({page("S")}, false, {});
  EXPECT_TRUE(black->activeSelf());
  world.StepSeconds(0.6f);
  EXPECT_FALSE(black->activeSelf());

  menu->Overlay({dialog}, {});
  menu->Back(true);
  EXPECT_FALSE(black->activeSelf());

  menu->Cover({page("T")}, false, {});
  // Lets the fade of T finish, so the black seen after Back comes from S being uncovered.
  world.StepSeconds(0.6f);
  menu->Back(true);
  EXPECT_TRUE(black->activeSelf());
  EXPECT_FLOAT_EQ(Black::Ins()->CanvasGroup->alpha, 1);
}

TEST_F(BareTest, WithoutTheSceneObjectsTheServicesLogAndDoNothing) {
  CommonTip::Show("lost");
  WaitTip::Show();
  WaitTip::Hide();
  Black::FadeIn(0.5f, nullptr);
  EXPECT_EQ(CommonTip::Ins(), nullptr);
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "CommonTip: there is no tip stack"));
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "WaitTip.Show: there is no WaitTip in the scene"));
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "Black: there is no Black in the scene"));
}

}  // namespace
}  // namespace UI::Testing
