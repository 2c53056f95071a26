/*
 * Checks, with a new test world in each test, how the shared instance of a Singleton follows its
 * components: registered in Awake, taken over by a later component, and cleared only when the one
 * it holds is destroyed.
 */
#include "foundation/util/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/test_world.h"

namespace {

class Probe : public Singleton<Probe> {};

TEST(Singleton, SetOnCreationAndClearedWhenThatComponentIsDestroyed) {
  Engine::TestWorld world;
  EXPECT_EQ(Probe::Ins(), nullptr);
  auto* first = Engine::GameObject::Create("First")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Ins(), first);
  auto* second = Engine::GameObject::Create("Second")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Ins(), second);

  // Destroy works at the end of the frame, so OnDestroy has run only once the step is over.
  Engine::Object::Destroy(first->gameObject());
  world.Step();
  EXPECT_EQ(Probe::Ins(), second);  // an older duplicate leaves the newer one in place

  Engine::Object::Destroy(second->gameObject());
  world.Step();
  EXPECT_EQ(Probe::Ins(), nullptr);
}

TEST(Singleton, AnInactiveObjectRegistersWhenFirstActivated) {
  Engine::TestWorld world;
  auto* go = Engine::GameObject::Create("Later");
  go->SetActive(false);
  auto* probe = go->AddComponent<Probe>();
  EXPECT_EQ(Probe::Ins(), nullptr);
  go->SetActive(true);
  EXPECT_EQ(Probe::Ins(), probe);
}

}  // namespace
