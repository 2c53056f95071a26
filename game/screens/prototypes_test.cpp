// The developer prototypes and the component pool, on small fixtures.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "game/screens/board_screen_test_support.h"
#include "game/screens/game_pool.h"
#include "game/screens/ui_test.h"
#include "game/screens/ui_test1.h"

namespace {

using Engine::InputScript;
using Engine::Vector2;
using Engine::Vector3;

// ---- Game::Pool<T> ----

class PoolTest : public ::testing::Test {
 protected:
  // The holder stands away from the world origin, so that an instance found at (5, 5, 0) was reset
  // under the root and not merely zeroed in the world. The world member is declared first, so it
  // exists before these objects are created.
  PoolTest() {
    prefab = Engine::GameObject::Create("Cell")->AddComponent<::UITest>();
    holder = Engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({5, 5, 0});
    pool.root = holder->transform();
  }
  Engine::TestWorld world;
  ::UITest* prefab = nullptr;
  Engine::GameObject* holder = nullptr;
  Game::Pool<::UITest> pool;
};

TEST_F(PoolTest, ADespawnedInstanceComesBackResetUnderTheRoot) {
  ::UITest* a = pool.Spawn(prefab);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, prefab);
  EXPECT_EQ(a->transform()->parent(), holder->transform());
  // Position, scale, rotation and parent are all disturbed, so that each reset made by Despawn or
  // Spawn can be seen.
  a->transform()->SetLocalPosition({3, 4, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  a->transform()->SetLocalEulerAngles({0, 0, 90});
  a->transform()->SetParent(nullptr);

  pool.Despawn(a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->transform()->parent(), holder->transform());
  EXPECT_TRUE(pool.Spawned.empty());
  EXPECT_EQ(pool.Despawned.size(), 1u);

  EXPECT_EQ(pool.Spawn(prefab), a);
  EXPECT_FALSE(a->gameObject()->activeSelf());  // activation is the caller's
  EXPECT_EQ(a->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(a->transform()->localScale(), Vector3::one());
  EXPECT_EQ(a->transform()->position(), (Vector3{5, 5, 0}));
  EXPECT_NEAR(a->transform()->localEulerAngles().z, 0, 1e-4);
  EXPECT_EQ(pool.Spawned.count(Engine::Ref<::UITest>(a)), 1u);
  EXPECT_TRUE(pool.Despawned.empty());
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PoolTest, ADestroyedInstanceIsDespawnedUntouchedThenSkippedWithItsError) {
  Engine::Ref<::UITest> gone = pool.Spawn(prefab);
  Engine::Object::Destroy(gone->gameObject());
  // After the step the Ref reads as null, though the pool's Spawned set still holds it.
  world.Step();
  ASSERT_FALSE(gone);

  pool.Despawn(gone);  // no object left to deactivate or move
  EXPECT_TRUE(pool.Spawned.empty());
  // Despawn moved the dead Ref all the same. The next Spawn takes it out, logs the error, finds
  // the set empty and makes a copy.
  EXPECT_EQ(pool.Despawned.size(), 1u);

  ::UITest* fresh = pool.Spawn(prefab);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->gameObject()->alive());
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error,
                                   "生成物体:Cell时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
  EXPECT_TRUE(pool.Despawned.empty());
  EXPECT_EQ(pool.Spawned.size(), 1u);
}

TEST_F(PoolTest, CleanDestroysBothSetsOrOnlyForgetsThem) {
  // Each pass leaves a in the despawned set and b in the spawned one. With true both objects are
  // destroyed; with false both live on and only the pool's sets are emptied.
  for (bool destroy : {true, false}) {
    Engine::Ref<::UITest> a = pool.Spawn(prefab);
    Engine::Ref<::UITest> b = pool.Spawn(prefab);
    pool.Despawn(a);
    pool.Clean(destroy);
    world.Step();
    EXPECT_TRUE(pool.Spawned.empty() && pool.Despawned.empty());
    EXPECT_EQ(!a, destroy);
    EXPECT_EQ(!b, destroy);
  }
  EXPECT_TRUE(prefab->gameObject()->alive());
}

// ---- UICellManager ----

TEST(UICellManagerTest, LaysTheGridAndCountsTheDistinctMines) {
  Engine::TestWorld world;
  auto random = std::make_shared<Engine::ScriptedRandom>();
  // Nine draws (column, row); (0, 0) three times and (1, 1) twice: six mines.
  for (auto [i, j] : {std::pair{0, 0}, {1, 1}, {0, 0}, {2, 2}, {1, 1}, {0, 2}, {2, 0}, {0, 0}, {1, 2}})
    random->PushInt(i).PushInt(j);
  // The source must be in place before the step in which the manager draws its mines. It is
  // global, so it is reset right after.
  Engine::Random::SetSource(random);
  auto* builder = Engine::GameObject::Create("Builder");
  builder->transform()->SetPosition({10, 20, 0});
  auto* manager = builder->AddComponent<UICellManager>();
  manager->cell = Engine::Resources::Load<Engine::Template>("UI/UITestCell");
  ASSERT_TRUE(manager->cell);
  manager->width = manager->height = 3;
  world.Step();
  Engine::Random::SetSource(nullptr);

  // Nine draws less three repeats, two of (0, 0) and one of (1, 1), are six cells.
  EXPECT_EQ(manager->CountOfMines, 6);
  EXPECT_TRUE(world.log().Contains("6"));
  const std::set<std::pair<int, int>> mines = {{0, 0}, {1, 1}, {2, 2}, {0, 2}, {2, 0}, {1, 2}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      ::UITest* t = manager->UiTests.at(i, j);
      ASSERT_NE(t, nullptr);
      // The cells stand at (i, j) in world space even though their parent is at (10, 20), so the
      // grid does not follow the builder's position.
      EXPECT_EQ(t->transform()->position(), (Vector3{float(i), float(j), 0})) << i << "," << j;
      EXPECT_EQ(t->transform()->parent(), builder->transform());
      EXPECT_EQ(t->UICellManager.get(), manager);
      EXPECT_EQ(t->isMine, mines.count({i, j}) == 1) << i << "," << j;
    }
}

// ---- UITest::ScaleByTwoFinger ----

// Two fingers down at `from` apart around (250, 300), then spread to `to` apart. Without a
// camera screen points are world points.
struct PinchCase {
  const char* name;
  float startScale;
  bool limit;
  float from, to;
  float expectScale;
};

TEST(ScaleByTwoFingerTest, ScalesAroundTheFingersWithinItsLimits) {
  // Each expected scale agrees with startScale + to / from - 1: the pinch from the upper limit
  // gives 1.5 + 0.5 - 1 = 1.0, the spread from the lower one 0.5 + 1.5 - 1 = 1.0. Where limits are
  // on and the sum leaves the range 0.5 to 1.5, as 1.5 + 2 - 1 = 2.5 does, the scale stays at the
  // limit.
  const PinchCase cases[] = {
      {"spread doubles", 1, false, 100, 200, 2},
      {"pinch halves", 1, false, 200, 100, 0.5f},
      {"spread at the upper limit", 1.5f, true, 100, 200, 1.5f},
      {"pinch at the upper limit", 1.5f, true, 200, 100, 1.0f},
      {"pinch at the lower limit", 0.5f, true, 200, 100, 0.5f},
      {"spread at the lower limit", 0.5f, true, 100, 150, 1.0f},
  };
  for (const PinchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::TestWorld world;
    auto* target = Engine::GameObject::Create("Target")->transform();
    target->SetPosition({100, 100, 0});
    target->SetLocalScale({c.startScale, c.startScale, c.startScale});
    auto* zoom = Engine::GameObject::Create("Zoom")->AddComponent<::UITest::ScaleByTwoFinger>();
    zoom->target = target;
    zoom->isLimitScale = c.limit;
    zoom->min = 0.5f;
    zoom->max = 1.5f;
    const Vector2 mid{250, 300};
    // Both fingers move in the same frame and by equal amounts, so the midpoint stays at (250,
    // 300) and the distance changes in one go.
    InputScript()
        .TouchDown(0, 0, {mid.x - c.from / 2, mid.y})
        .TouchDown(0, 1, {mid.x + c.from / 2, mid.y})
        .TouchMove(1, 0, {mid.x - c.to / 2, mid.y})
        .TouchMove(1, 1, {mid.x + c.to / 2, mid.y})
        .Play();
    world.Step(3);
    ASSERT_TRUE(zoom->isInit);
    EXPECT_NEAR(target->localScale().x, c.expectScale, 1e-4);
    EXPECT_NEAR(target->localScale().z, c.expectScale, 1e-4);
    // The point that was under the pinch's midpoint is still there.
    Vector3 local{(mid.x - 100) / c.startScale, (mid.y - 100) / c.startScale, 0};
    // In the doubling case local is (150, 200), so the target must have moved to x = 250 - 300 =
    // -50 and y = 300 - 400 = -100 to keep that point under the midpoint.
    if (c.startScale == 1) {
      Vector3 p = target->position();
      EXPECT_NEAR(p.x + local.x * target->localScale().x, mid.x, 1e-3);
      EXPECT_NEAR(p.y + local.y * target->localScale().y, mid.y, 1e-3);
    }
    InputScript().TouchUp(0, 0, mid).TouchUp(0, 1, mid).Play();
    world.Step(2);
    EXPECT_FALSE(zoom->isInit);
    Engine::InputScript::Stop();
  }
}

// ---- UITest1::TweenOnGameOver ----

using BoardScreenTesting::BoardScreenTest;

class PanAndZoomTest : public BoardScreenTest {};

TEST(PanAndZoomNoBoard, WaitsWithoutAClient) {
  Engine::TestWorld world;
  auto* pan = Engine::GameObject::Create("Board")->AddComponent<UITest1::TweenOnGameOver>();
  // Without a client the component takes no limit, and the swipe leaves it where it was.
  InputScript().Swipe(0, {100, 100}, {200, 200}, 5).Play();
  world.Step(8);
  EXPECT_FALSE(world.log().Contains("_limitY"));
  EXPECT_EQ(pan->transform()->position(), Vector3::zero());
  Engine::InputScript::Stop();
}

TEST_F(PanAndZoomTest, TakesTheLimitOnceABoardIsRegisteredThenZoomsWithinItsRange) {
  auto* go = Engine::GameObject::Create("Pan");
  auto* pan = go->AddComponent<UITest1::TweenOnGameOver>();
  world.Step(3);  // the host is up, no board yet
  EXPECT_FALSE(world.log().Contains("_limitY"));

  OpenEasy();
  world.Step(3);
  // The limit is the world height of the cell at column 0, row 9, the last of the easy board's ten
  // rows.
  float y = model().CellAt(0, 9)->transform()->position().y;
  EXPECT_FLOAT_EQ(pan->_limitY, y);
  int logged = 0;
  // Counting the entries that begin with "_limitY" shows that the limit is taken once, not again
  // in each frame.
  for (const auto& e : world.log().Entries()) logged += e.message.rfind("_limitY", 0) == 0 ? 1 : 0;
  EXPECT_EQ(logged, 1);

  // Spreading by 60 px grows by 0.3; a further 60 px would pass 1.5 and is refused.
  InputScript()
      .TouchDown(0, 0, {200, 400})
      .TouchDown(0, 1, {300, 400})
      .TouchMove(1, 1, {360, 400})
      .TouchMove(2, 1, {420, 400})
      .TouchUp(3, 0, {200, 400})
      .TouchUp(3, 1, {420, 400})
      .Play();
  world.Step(5);
  EXPECT_TRUE(UITest1::TweenOnGameOver::IsStartScale);
  // The second move would give 1.3 + 0.3 = 1.6. That step is dropped whole, so the scale stays at
  // 1.3 rather than being cut to 1.5.
  EXPECT_NEAR(go->transform()->localScale().x, 1.3f, 1e-4);
  EXPECT_NEAR(UITest1::TweenOnGameOver::CurrentScale.y, 1.3f, 1e-4);
}

}  // namespace
