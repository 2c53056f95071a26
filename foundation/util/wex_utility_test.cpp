/*
 * Checks the utility kit together with the transform helpers, the agent's arrival test and the
 * inspector attributes. A TestWorld supplies a set frame time, a captured log and a clock moved by
 * hand, which lets expected values be worked out in advance. Tests that go through a table of
 * cases print the input on failure.
 */
#include "foundation/util/wex_utility.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/test_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/nav_mesh_agent.h"
#include "engine/ui/screen.h"
#include "foundation/util/inspector_attributes.h"
#include "foundation/util/transform_extension_methods.h"

using namespace Engine;
using namespace WexUtility;

TEST(LayerUtility, IndexOfTheHighestBitAndMaskOfAnIndex) {
  TestWorld world;
  // Mask 5 has bits 0 and 2, so the highest gives 2. Zero, bit 31 alone and -1 have no valid
  // answer, which accounts for the three errors counted below.
  struct Case {
    LayerMask mask;
    int index;
  } cases[] = {{1, 0}, {5, 2}, {1 << 30, 30}, {0, -1}, {static_cast<LayerMask>(0x80000000u), -1}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index) << c.mask;
  EXPECT_EQ(world.log().Count(LogLevel::Error), 3u);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "获取layermask的序号时出错"));
  // Indices wrap at 32, so 33 stands for bit 1.
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(33), 2);
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(31), static_cast<LayerMask>(0x80000000u));

  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform());
  LayerUtility::SetLayerRecursion(root, 1 << 5);
  EXPECT_EQ(child->layer(), 5);
  LayerUtility::SetLayer(root, 0);  // -1 reaches the engine, which keeps the layer
  EXPECT_EQ(root->layer(), 5);
  LayerUtility::SetLayerRecursionByIndex(root, 7);
  EXPECT_EQ(child->layer(), 7);
}

TEST(MathUtility, UniformLerpReachesAndHoldsItsTarget) {
  // With frames of 0.25 seconds and a time of 1, the value gains 2.5 per call: 12.5 first, 20 on
  // the fourth, and then it holds.
  TestWorld world(0.25f);
  float timer = 0;
  std::vector<float> seen;
  Vector3 v;
  // The vector has its own timer, since sharing one would advance it twice per frame.
  float vt = 0;
  for (int i = 0; i < 6; ++i) {
    world.Step();
    seen.push_back(MathUtility::UniformLerp(10.f, 20.f, timer, 1));
    v = MathUtility::UniformLerp(Vector3{0, 0, 0}, Vector3{4, 8, 0}, vt, 0.5f);
  }
  EXPECT_EQ(seen, (std::vector<float>{12.5f, 15, 17.5f, 20, 20, 20}));
  EXPECT_EQ(v, (Vector3{4, 8, 0}));
  float qt = 0;
  // One frame of 0.25 over a time of 0.5 is halfway, hence about 45 of the 90 degrees.
  world.Step();
  Quaternion q = MathUtility::UniformLerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), qt, 0.5f);
  EXPECT_NEAR(q.eulerAngles().z, 45, 0.5f);
}

TEST(MathUtility, MoveTowardsAngleTakesTheShortWayAcrossZero) {
  // From 350 to 10 the short way is up by 20, so a step of 5 gives 355, and the next gives 360
  // without wrapping. From 358 to 2 is 4, less than the step, so the target itself comes back.
  // From 10 to 350 goes down to 5.
  struct Case {
    float from, to, step, expected;
  } cases[] = {{350, 10, 5, 355}, {355, 10, 5, 360}, {358, 2, 5, 2}, {10, 350, 5, 5}, {0, 90, 30, 30}, {80, 90, 30, 90}};
  for (const Case& c : cases) {
    Vector3 r = MathUtility::MoveTowardsAngle({c.from, 0, c.from}, {c.to, 0, c.to}, c.step);
    EXPECT_FLOAT_EQ(r.x, c.expected) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(r.z, c.expected);
    EXPECT_FLOAT_EQ(r.y, 0);
  }
}

TEST(RangeFloat, HalfOpenInsideAndRandomFromTheEngine) {
  TestWorld world;
  RangeFloat r(0, 1);
  EXPECT_TRUE(r.InsideRange(0));
  EXPECT_FALSE(r.InsideRange(1));
  // A scripted source makes the draw predictable and shows that RangeFloat takes its numbers from
  // the engine's source.
  auto scripted = std::make_shared<ScriptedRandom>();
  scripted->PushFloat(0.75f);
  Random::SetSource(scripted);
  EXPECT_EQ(r.Random(), 0.75f);
}

TEST(StopWatchUtil, LogsWholeMillisecondsAndRefusesNamesOutOfTurn) {
  TestWorld world;
  StopWatchUtil::Start("a");
  // 1.2345 seconds are 1234.5 milliseconds, and the floor logs 1234.
  world.AdvanceRealtime(1.2345);
  StopWatchUtil::Stop("a");
  EXPECT_TRUE(world.log().Contains(LogLevel::Log, "a : 1234"));
  StopWatchUtil::Start("b");
  EXPECT_THROW(StopWatchUtil::Start("b"), std::invalid_argument);
  // Its first Stop erased the name, so a second one finds nothing.
  EXPECT_THROW(StopWatchUtil::Stop("a"), std::out_of_range);
  EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

TEST(TransformExtensions, CounteractScaleFindAndCreate) {
  TestWorld world;
  using X = TransformExtensionMethods;
  auto* grand = GameObject::Create("Grand");
  auto* parent = GameObject::Create("Parent");
  auto* self = GameObject::Create("Self");
  parent->transform()->SetParent(grand->transform());
  self->transform()->SetParent(parent->transform());
  // The scales above self multiply to 0.5 * 2 = 1 and 4 * 2 = 8, so the scale that cancels them is
  // 1 and 0.125.
  grand->transform()->SetLocalScale({0.5f, 4, 1});
  parent->transform()->SetLocalScale({2, 2, 1});
  EXPECT_EQ(X::CounteractLocalScale(self->transform()), (Vector3{1, 0.125f, 1}));
  EXPECT_EQ(self->transform()->localScale(), (Vector3{1, 0.125f, 1}));
  // With no parent there is nothing to cancel, so the result is one.
  EXPECT_EQ(X::CounteractLocalScale(grand->transform()), Vector3::one());

  // The search covers the starting transform too. The fuzzy form accepts part of a name.
  EXPECT_EQ(X::FindInAllChild(grand->transform(), "Grand"), grand->transform());
  EXPECT_EQ(X::FindInAllChildFuzzy(grand->transform(), "elf"), self->transform());
  // Self stays active in its own right, but an inactive parent is enough to hide it from the
  // search.
  parent->SetActive(false);
  EXPECT_EQ(X::FindInAllChild(grand->transform(), "Self"), nullptr);
  parent->SetActive(true);

  X::SetLocalPositionY(self->transform(), 3);
  X::SetLocalEulerAngleZ(self->transform(), 30);
  EXPECT_EQ(self->transform()->localPosition(), (Vector3{0, 3, 0}));
  EXPECT_NEAR(self->transform()->localEulerAngles().z, 30, 1e-3f);

  EXPECT_EQ(X::FindOrCreate(grand->transform(), "Parent/Self"), self->transform());
  EXPECT_EQ(self->transform()->localPosition(), (Vector3{0, 3, 0})) << "found, not reset";
  // No such child exists, so one is made under the parent with zero position and unit scale.
  Transform* made = X::FindOrCreate(parent->transform(), "Hud");
  EXPECT_EQ(made->parent(), parent->transform());
  EXPECT_EQ(made->localPosition(), Vector3::zero());
  EXPECT_EQ(made->localScale(), Vector3::one());

  X::DestroyAllChildren(parent->transform());
  // The children are counted after a step, once their destruction has gone through.
  world.Step();
  EXPECT_EQ(parent->transform()->childCount(), 0);

  // Without a camera there is nothing to project with, so the call throws until one is made below.
  EXPECT_THROW(X::ScreenPos(grand->transform()), std::runtime_error);
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -10});
  grand->transform()->SetPosition({0, 5, 0});
  // Seen from ten units away, a point five units up is expected at the top edge, and x = 0 in the
  // middle of the width, a rate of 0.5.
  EXPECT_NEAR(X::ScreenPos(grand->transform()).y, Screen::height(), 1e-2f);
  EXPECT_NEAR(X::ScreenPosRate(grand->transform()).x, 0.5f, 1e-4f);
}

TEST(NavmeshAgentExtension, ArrivesWithinHalfAUnitPastStopping) {
  TestWorld world;
  auto* agent = GameObject::Create("Agent")->AddComponent<NavMeshAgent>();
  agent->stoppingDistance = 1;
  // The two distances lie on either side of 1.5, which is the stopping distance of 1 plus half a
  // unit.
  agent->remainingDistance = 1.4f;
  EXPECT_TRUE(NavmeshAgentExtension::IsArrive(agent));
  agent->remainingDistance = 1.6f;
  EXPECT_FALSE(NavmeshAgentExtension::IsArrive(agent));
}

namespace {
// One field gets attributes and the other none, so that lookup is tested both for a hit and for
// null.
struct Labelled : Behaviour {
  int FirstFocus = 0;
  int plain = 0;
};
ENGINE_REGISTER(Labelled, "WexAttrTestLabelled", Behaviour) {
  // Attributes of different types share one field and are read back by type.
  t.Field("FirstFocus", &Labelled::FirstFocus).Attribute(RenameAttr("首选", Color::red())).Attribute(WatchAttr({"plain"}));
  t.Field("plain", &Labelled::plain);
}
}  // namespace

TEST(InspectorAttributes, ReadBackFromARegisteredField) {
  const FieldInfo* f = Registry::Of<Labelled>()->FindField("FirstFocus");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->GetAttribute<RenameAttr>(), nullptr);
  EXPECT_EQ(f->GetAttribute<RenameAttr>()->showName, "首选");
  EXPECT_EQ(f->GetAttribute<RenameAttr>()->color, Color::red());
  EXPECT_EQ(f->GetAttribute<WatchAttr>()->ws, std::vector<std::string>{"plain"});
  EXPECT_EQ(Registry::Of<Labelled>()->FindField("plain")->GetAttribute<RenameAttr>(), nullptr);
  EXPECT_EQ(RenameAttr("x").color, Color::white());
  EXPECT_EQ(CheckResourceAttr::effectPath, "update/effect/");
}
