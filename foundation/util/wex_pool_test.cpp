/*
 * Runs the pool in a TestWorld through reuse, foreign and destroyed instances, cleaning, messages
 * and the typed instance. A small template with a listening component supplies the objects, and
 * the world's captured log shows which errors were reported. Where the pool calls Destroy, the
 * tests step the world before they expect a ref to be empty; DestroyImmediate needs no step.
 */
#include "foundation/util/wex_pool.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/core/test_world.h"

using namespace Engine;
using WexUtility::Pool;

namespace {

// Records messages in order of arrival, so a test can compare the whole sequence. It derives from
// both bases because the pool finds listeners by casting components to IPoolObject.
struct PoolListener : Behaviour, WexUtility::IPoolObject {
  std::vector<std::string> heard;
  void OnPoolSpawn() override { heard.push_back("spawn"); }
  void OnPoolDespawn() override { heard.push_back("despawn"); }
};
ENGINE_REGISTER(PoolListener, "WexPoolTestListener", Behaviour) {}

// The pool keys its lists by this pointer, not by the name, so tests that need one list keep a
// single result and pass it again.
WexUtility::TemplatePtr Bullet() {
  return Template::Parse(nlohmann::json::parse(R"({"name": "Bullet", "components": [{"type": "WexPoolTestListener"}],
                                                    "children": [{"name": "Trail"}]})"),
                         "Bullet.template.json");
}

// Passing itself as the parameter gives this type a static instance of its own.
struct Bullets : Pool<Bullets> {};

}  // namespace

TEST(WexPool, ReusesTheDespawnedInstanceAtTheNewPose) {
  TestWorld world;
  auto* pool = GameObject::Create("Pool")->AddComponent<Pool<>>();
  auto bullet = Bullet();
  GameObject* a = pool->Spawn(bullet, {1, 2, 3});
  GameObject* b = pool->Spawn(bullet);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->transform()->parent(), pool->transform());
  pool->Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  // The list holds just the despawned instance at this point, so this call takes it back instead
  // of making a third.
  GameObject* again = pool->Spawn(bullet, {7, 0, 0}, Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->position(), (Vector3{7, 0, 0}));
  EXPECT_NEAR(again->transform()->eulerAngles().z, 90, 1e-3f);
  // The reused instance and b are both out, and both belong to the same list.
  EXPECT_EQ(pool->ListOf(bullet)->Spawned.size(), 2u);
}

TEST(WexPool, ForeignInstancesCleanAndArgumentErrors) {
  TestWorld world;
  auto* pool = GameObject::Create("Pool")->AddComponent<Pool<>>();
  auto bullet = Bullet();

  GameObject* stranger = GameObject::Create("Stranger");
  Ref<GameObject> strangerRef = stranger;
  // The pool has no list for this object, so it reports the error and destroys it instead of
  // keeping it.
  pool->Despawn(stranger);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, stranger->ToString() + " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                                                          std::to_string(stranger->GetInstanceID())));
  world.Step();
  EXPECT_FALSE(strangerRef);

  EXPECT_THROW(pool->Despawn(nullptr), std::invalid_argument);
  // Caught by hand so that the message can be compared. Nothing was spawned from this template
  // yet, so the pool has no list for it.
  try {
    pool->DespawnAll(bullet);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "没有找到prefab对应的实例池Bullet");
  }

  Ref<GameObject> kept = pool->Spawn(bullet);
  pool->Clean(false);
  EXPECT_TRUE(kept);
  Ref<GameObject> fresh = pool->Spawn(bullet);
  EXPECT_NE(fresh.get(), kept.get()) << "a cleaned pool forgets what it made";
  pool->Clean(true);
  world.Step();
  EXPECT_FALSE(fresh);
  EXPECT_TRUE(kept) << "forgotten before, so not destroyed now";
}

TEST(WexPool, DestroyedInstancesAreSkippedWhileSpawningAndDespawningAll) {
  TestWorld world;
  auto* pool = GameObject::Create("Pool")->AddComponent<Pool<>>();
  auto bullet = Bullet();

  // Waiting in the pool when destroyed from outside: skipped with the log, a new one is made.
  GameObject* waiting = pool->Spawn(bullet);
  pool->Despawn(waiting);
  Object::DestroyImmediate(waiting);
  GameObject* made = pool->Spawn(bullet);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "生成物体:Bullet时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));

  // Spawned and destroyed from outside: DespawnAll forgets it and still takes the others back.
  GameObject* doomed = pool->Spawn(bullet);
  GameObject* other = pool->Spawn(bullet);
  Object::DestroyImmediate(doomed);
  // Drops the error logged for the waiting instance, so the count below covers DespawnAll alone.
  world.log().Clear();
  EXPECT_NO_THROW(pool->DespawnAll(bullet));
  EXPECT_FALSE(made->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  EXPECT_EQ(world.log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(pool->ListOf(bullet)->Spawned.empty());
  // The destroyed instance was erased rather than moved, which leaves two waiting and not three.
  EXPECT_EQ(pool->ListOf(bullet)->Despawned.size(), 2u);
}

TEST(WexPool, PoolMessagesAndTheTypedInstance) {
  TestWorld world;
  auto* first = GameObject::Create("First")->AddComponent<Bullets>();
  auto* second = GameObject::Create("Second")->AddComponent<Bullets>();
  // Both Awake calls write the same static ref, so the later one stays.
  EXPECT_EQ(Bullets::Ins(), second);
  second->_sendPoolMsg = true;
  GameObject* b = second->Spawn(Bullet());
  second->Despawn(b);
  EXPECT_EQ(b->GetComponent<PoolListener>()->heard, (std::vector<std::string>{"spawn", "despawn"}));
  // The flag belongs to one pool, so switching it on for the second does not make the first send
  // messages.
  first->_sendPoolMsg = false;
  GameObject* quiet = first->Spawn(Bullet());
  EXPECT_TRUE(quiet->GetComponent<PoolListener>()->heard.empty());

  // Any pool of the type clears it, as the older one's destruction shows.
  Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Bullets::Ins(), nullptr);
}
