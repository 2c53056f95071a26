/*
 * Drives fades, scalings and sequences through a test world and checks the values they leave on
 * their targets. Each test builds its objects and tweens first and then steps the world past
 * chosen moments, because nothing moves until a frame is stepped. Callbacks append to a log held
 * by the fixture, so a test can compare what ran as well as its order.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/tween/tweens.h"

namespace Tweening {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Frames are 0.01 s long, so the times checked below keep a few frames' distance from the ends
  // of tweens.
  TweenTest() : world(0.01f) {}
  Engine::CanvasGroup* Group(const char* name = "Group") {
    return Engine::GameObject::Create(name)->AddComponent<Engine::CanvasGroup>();
  }
  Engine::TestWorld world;
  std::vector<std::string> log;
};

// The toast's timeline: in over 0.2 s, held 1.2 s, out over 0.6 s, then a callback at 2.0 s.
TEST_F(TweenTest, SequenceRunsItsStepsInTimeAndCallsBackOnce) {
  auto* g = Group();
  // A new group has alpha 1; without this the fade to 1 would show no change.
  g->alpha = 0;
  auto s = NewSequence();
  s->Append(Fade(g, 1, 0.2f)).AppendInterval(1.2f).Append(Fade(g, 0, 0.6f)).AppendCallback([&] { log.push_back("end"); });
  s->OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(s->duration(), 2.0f);
  world.StepSeconds(0.1f);
  EXPECT_GT(g->alpha, 0.2f);
  EXPECT_LT(g->alpha, 1.0f);
  world.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(g->alpha, 1.0f);
  world.StepSeconds(1.1f);  // 1.35 s: still held
  EXPECT_FLOAT_EQ(g->alpha, 1.0f);
  // The fade out spans 1.4 s to 2.0 s, so 1.7 s is progress 0.5; OutQuad makes that 0.75, leaving
  // alpha near 0.25.
  world.StepSeconds(0.35f);  // 1.7 s: half-way out
  EXPECT_GT(g->alpha, 0.1f);
  EXPECT_LT(g->alpha, 0.9f);
  world.StepSeconds(0.28f);  // just before 2.0 s
  EXPECT_TRUE(log.empty());
  world.StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(g->alpha, 0.0f);
  // The step's callback comes before the sequence's own completion, and the extra second below
  // shows that neither repeats.
  EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
  world.StepSeconds(1);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, InsertPlacesTweensAtTheirTime) {
  auto* t = Engine::GameObject::Create("Pop")->transform();
  t->SetLocalScale({0, 0, 0});
  auto s = NewSequence();
  // The second tween starts at 2 s and lasts 0.3 s, which moves the sequence's end to 2.3 s.
  s->Insert(0, Scale(t, {1, 1, 0}, 0.8f)).Insert(2, Scale(t, {0, 0, 0}, 0.3f));
  EXPECT_FLOAT_EQ(s->duration(), 2.3f);
  world.StepSeconds(0.85f);
  EXPECT_EQ(t->localScale(), Engine::Vector3(1, 1, 0));
  world.StepSeconds(1.1f);  // 1.95 s: the second has not begun
  EXPECT_EQ(t->localScale(), Engine::Vector3(1, 1, 0));
  world.StepSeconds(0.4f);
  EXPECT_EQ(t->localScale(), Engine::Vector3(0, 0, 0));
  EXPECT_TRUE(s->IsComplete());
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndKillAllTakesOnlyItsTarget) {
  auto* a = Group("A");
  auto* b = Group("B");
  a->alpha = b->alpha = 0;
  auto s = NewSequence();
  s->Append(Fade(a, 1, 1)).AppendCallback([&] { log.push_back("end"); });
  s->OnComplete([&] { log.push_back("complete"); });
  auto fa = Fade(a, 0.5f, 1);
  auto fb = Fade(b, 1, 1);
  fb->OnComplete([&] { log.push_back("b"); });
  world.StepSeconds(0.5f);
  // Two tweens write this alpha, so the test records whatever value stands rather than working one
  // out.
  float stopped = a->alpha;
  s->Kill();
  EXPECT_EQ(KillAll(a), 1);  // the free tween on A; the sequence's own is no longer running
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(a->alpha, stopped);
  EXPECT_FALSE(fa->IsActive());
  EXPECT_FLOAT_EQ(b->alpha, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  auto* g = Group();
  g->alpha = 0;
  auto scaled = Fade(g, 1, 0.5f);
  auto* h = Group("Real");
  h->alpha = 0;
  auto real = Fade(h, 1, 0.5f);
  real->SetUnscaled();
  // Set before the first step, so the scaled fade never gains any time while the unscaled one
  // passes its 0.5 s.
  Engine::Time::SetTimeScale(0);
  world.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(g->alpha, 0);
  EXPECT_FLOAT_EQ(h->alpha, 1);
  EXPECT_TRUE(scaled->IsActive());
}

TEST_F(TweenTest, StartsWithTheNextFrameAndStopsQuietlyWhenItsTargetGoes) {
  auto* g = Group();
  g->alpha = 0;
  auto fade = Fade(g, 1, 1);
  fade->OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(g->alpha, 0);
  world.Step();
  // One frame of a 1 s fade is progress 0.01, which OutQuad turns into about 0.0199.
  EXPECT_NEAR(g->alpha, Evaluate(Ease::OutQuad, 0.01f), 1e-4);
  Engine::Object::Destroy(g->gameObject());
  world.StepSeconds(2);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Exception), 0u);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  auto* g = Group();
  auto s = NewSequence();
  // The first two callbacks both sit at 0 s, so the kill has to take effect between steps of the
  // same frame. Capturing `s` by reference keeps the sequence from owning itself through its own
  // callback.
  s->AppendCallback([&] { s->Kill(); }).AppendCallback([&] { log.push_back("after"); }).Append(Fade(g, 0, 1));
  world.StepSeconds(2);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(g->alpha, 1);
}

}  // namespace
}  // namespace Tweening
