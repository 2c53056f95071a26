/*
 * Checks playing, reversing, notifying and the choice of clock by stepping a test world and
 * reading the object's local scale. The fixture builds one object from a template with a scale and
 * a position tween; only the scale tween is played, the other serves the check of component order.
 * Linear easing makes the expected x scale equal to the progress.
 */
#include "ui/effects/ui_tweener.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Tweening {
namespace {

class UITweenerTest : public ::testing::Test {
 protected:
  UITweenerTest() : world(0.01f) {
    auto tmpl = Engine::Template::Parse(nlohmann::json::parse(R"({"name": "Dialog", "components": [
        {"type": "TweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.4, "delay": 0.2, "ease": "Linear"},
        {"type": "TweenPosition", "from": [0, -100, 0], "to": [0, 0, 0], "duration": 0.4, "ease": "Linear"}]})"),
                                        "dialog");
    go = Engine::Object::Instantiate(tmpl);
    scale = go->GetComponent<TweenScale>();
    move = go->GetComponent<TweenPosition>();
  }
  Engine::Vector3 Scale() const { return go->transform()->localScale(); }

  Engine::TestWorld world;
  Engine::GameObject* go = nullptr;
  TweenScale* scale = nullptr;
  TweenPosition* move = nullptr;
};

TEST_F(UITweenerTest, TemplatesListTheKitInComponentOrder) {
  auto all = go->GetComponents<UITweener>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], scale);
  EXPECT_EQ(all[1], move);
}

TEST_F(UITweenerTest, PlaysForwardAfterItsDelayAndReportsTheEnd) {
  int finished = 0;
  scale->AddOnFinished([&] { ++finished; });
  scale->ResetToBeginning();
  // Already shown before any step, because the reset samples at once.
  EXPECT_EQ(Scale(), Engine::Vector3(0, 0, 1));
  scale->PlayForward();
  world.StepSeconds(0.15f);
  EXPECT_EQ(Scale(), Engine::Vector3(0, 0, 1));  // still in its delay
  world.StepSeconds(0.25f);                        // 0.4 s: half-way
  // 0.4 s less the 0.2 s delay is half of the 0.4 s duration; the tolerance absorbs frame
  // rounding.
  EXPECT_NEAR(Scale().x, 0.5f, 0.03f);
  // 0.65 s in all passes the end at 0.6 s, where clamping makes the scale exactly one.
  world.StepSeconds(0.25f);
  EXPECT_EQ(Scale(), Engine::Vector3(1, 1, 1));
  EXPECT_FALSE(scale->isPlaying());
  EXPECT_EQ(finished, 1);
}

TEST_F(UITweenerTest, ReversePlayStartsWhereItStandsAndRunsOnlyTheLastNotification) {
  std::vector<int> calls;
  scale->delay = 0;
  scale->ResetToBeginning();
  scale->PlayForward();
  world.StepSeconds(0.2f);  // half-way
  scale->AddOnFinished([&] { calls.push_back(1); });
  // Clears the notification added above, and the next call clears this one in turn.
  scale->SetOnFinished([&] { calls.push_back(2); });
  scale->SetOnFinished([&] { calls.push_back(3); });
  scale->PlayReverse();
  // From about 0.5, 0.15 / 0.4 = 0.375 of progress is taken back, leaving about 0.125: under 0.2
  // but not yet finished.
  world.StepSeconds(0.15f);
  EXPECT_TRUE(calls.empty());
  EXPECT_LT(Scale().x, 0.2f);
  world.StepSeconds(0.1f);
  EXPECT_EQ(Scale(), Engine::Vector3(0, 0, 1));
  EXPECT_EQ(calls, std::vector<int>{3});
}

TEST_F(UITweenerTest, ScaledTimeModeWaitsForTheGameClock) {
  scale->delay = 0;
  scale->ignoreTimeScale = false;
  scale->ResetToBeginning();
  scale->PlayForward();
  Engine::Time::SetTimeScale(0);
  // Longer than the whole tween, so on real time it would have ended; a scaled delta of zero keeps
  // progress at 0.
  world.StepSeconds(1);
  EXPECT_EQ(Scale(), Engine::Vector3(0, 0, 1));
  Engine::Time::SetTimeScale(1);
  world.StepSeconds(0.45f);
  EXPECT_EQ(Scale(), Engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace Tweening
