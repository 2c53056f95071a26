/*
 * Checks transform placement and sibling order, then the injected clock and the random source.
 * Each test builds its own TestWorld, which supplies the clock, the frame stepping and the
 * captured log. Expected positions can be worked out by hand from a parent at (10, 0, 0), turned
 * 90 degrees about z and scaled by 2.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, PlacementThroughTheHierarchy) {
  TestWorld world;
  Transform* parent = GameObject::Create("P")->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = GameObject::Create("C")->transform();
  child->SetLocalPosition({1, 0, 0});

  child->SetParent(parent, true);  // keeps its world placement
  ExpectNear(child->position(), {1, 0, 0});
  ExpectNear(child->lossyScale(), {1, 1, 1});

  // Detaching with the default argument keeps the world rotation and scale, so the child is back
  // to no rotation and scale 1 before its local position is set again.
  child->SetParent(nullptr);
  child->SetLocalPosition({1, 0, 0});
  child->SetParent(parent, false);  // keeps its local placement
  // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0), then moved by (10, 0, 0).
  ExpectNear(child->position(), {10, 2, 0});
  ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
  ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(child->eulerAngles(), {0, 0, 90});

  // Going back: (0, 0, 0) minus (10, 0, 0) is (-10, 0, 0), turned by -90 degrees it is (0, 10, 0),
  // and halved it is (0, 5, 0).
  child->SetPosition({0, 0, 0});
  ExpectNear(child->localPosition(), {0, 5, 0});
  ExpectNear(Quaternion::Euler(30, 40, 50).eulerAngles(), {30, 40, 50});
}

TEST(TransformTest, SiblingOrderAndCycles) {
  TestWorld world;
  Transform* p = GameObject::Create("P")->transform();
  Transform* a = GameObject::Create("A")->transform();
  Transform* b = GameObject::Create("B")->transform();
  a->SetParent(p);
  b->SetParent(p);
  b->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  // p is already a's parent, so this would close a loop; the call must leave p a root and log an
  // error.
  p->SetParent(a);
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "descendant"));
}

TEST(TimeAndRandomTest, FixedStepsInjectedClockAndScriptedDraws) {
  TestWorld world(0.25f);
  world.clock().SetUnixSeconds(1700000000);
  world.clock().SetUtcOffset(8 * 3600);
  world.Step(4);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 1.0f);
  // Four steps of 0.25 s move the wall clock by one second as well.
  EXPECT_EQ(Time::UnixSeconds(), 1700000001);
  EXPECT_EQ(Time::UtcOffsetSeconds(), 8 * 3600);
  Time::SetTimeScale(0.5f);
  world.AdvanceRealtime(1.0);  // a stall: the next frame is long
  world.Step();
  // The stall of 1 s plus the 0.25 s step give 1.25 s, halved by the time scale for deltaTime.
  // Real time since start is 1 + 1.25 = 2.25 s.
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.25f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.625f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.25f);

  Random::InitState(7);
  int first = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), first);
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1 && f <= 1);
  }
  auto scripted = std::make_shared<ScriptedRandom>();
  scripted->PushInt(3).PushInt(1).PushFloat(0.5f);
  Random::SetSource(scripted);
  EXPECT_EQ(Random::Range(0, 8), 3);
  EXPECT_EQ(Random::Range(0, 10), 1);
  EXPECT_FLOAT_EQ(Random::value(), 0.5f);
  // Both scripted integers have been used, so a third integer draw must throw rather than make up
  // a value.
  EXPECT_THROW(Random::Range(0, 8), std::logic_error);
}

}  // namespace
}  // namespace Engine
