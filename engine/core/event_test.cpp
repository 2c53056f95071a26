/*
 * The tests check which registration a removal drops, which listeners a running dispatch calls,
 * what a throwing listener does to the rest, and when subscriptions end. Listeners write to a
 * local log or counter, and the expected contents show both who was called and in what order.
 * Tests with throwing listeners create a TestWorld so they can read the logged exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

struct Counter {
  std::vector<std::string>* log;
  std::string tag;
  void On(int v) { log->push_back(tag + std::to_string(v)); }
};

TEST(EventTest, RemoveDropsTheLastRegistrationOfABoundMethod) {
  std::vector<std::string> log;
  Event<int> e;
  Counter a{&log, "a"}, b{&log, "b"};
  e.Add(&a, &Counter::On);
  e.Add(&b, &Counter::On);
  e.Add(&a, &Counter::On);
  e.Invoke(1);
  // The registrations are a, b, a. Removal searches from the back, so the third goes and a still
  // runs before b in the next dispatch. Removing the first a instead would log "b2" before "a2".
  e.Remove(&a, &Counter::On);
  e.Invoke(2);
  e.Remove(&b, &Counter::On);
  e.Remove(&b, &Counter::On);  // nothing left to remove
  e.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "a2", "b2", "a3"}));
}

TEST(EventTest, DispatchRunsOverASnapshotAndGuardsEachListener) {
  TestWorld world;
  std::vector<std::string> log;
  Event<> e;
  // Tokens start at 1, so 0 matches nothing. The first listener captures this variable by
  // reference and reads the real token during Invoke, after it has been assigned.
  Event<>::Token second = 0;
  e.Add([&] {
    log.push_back("first");
    e.Remove(second);                           // still called this time
    e.Add([&] { log.push_back("added"); });     // not called this time
  });
  second = e.Add([&] { log.push_back("second"); });
  e.Add([] { throw std::runtime_error("listener failed"); });
  e.Add([&] { log.push_back("after the throw"); });
  e.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "after the throw"}));
  EXPECT_TRUE(world.log().Contains(LogLevel::Exception, "listener failed"));
}

TEST(EventTest, AThrowingListenerEndsTheDispatchOnlyWhereTheEventSaysSo) {
  TestWorld world;
  // Both policies get the same three listeners, so the presence of "last" is the only difference
  // between the runs.
  for (OnListenerThrow policy : {OnListenerThrow::Continue, OnListenerThrow::EndDispatch}) {
    std::vector<std::string> log;
    Event<> e(policy);
    e.Add([&] { log.push_back("first"); });
    e.Add([] { throw std::runtime_error("broken"); });
    e.Add([&] { log.push_back("last"); });
    e.Invoke();
    std::vector<std::string> expected{"first"};
    if (policy == OnListenerThrow::Continue) expected.push_back("last");
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(world.log().Contains(LogLevel::Exception, "broken"));
  }
}

TEST(EventTest, ListenersOfALambdaAreEqualOnlyToTheirCopies) {
  std::vector<std::string> log;
  Event<int> e;
  Listener<int> a([&](int v) { log.push_back("a" + std::to_string(v)); });
  Listener<int> b([&](int v) { log.push_back("b" + std::to_string(v)); });
  e.Add(a);
  e.Add(b);
  e.Add(a);
  e.Remove(Listener<int>([&](int) {}));  // a new lambda: nobody's registration
  // Drops the later of the two a entries, leaving a, b. Copies of a share its key, which is how
  // the removal finds them.
  e.Remove(a);
  e.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
}

TEST(EventTest, SubscriptionsEndWithTheirScopeOrTheirComponent) {
  TestWorld world;
  Event<int> e;
  int heard = 0;
  {
    Subscription s = e.Subscribe([&](int) { ++heard; });
    e.Invoke(0);
  }
  e.Invoke(0);
  EXPECT_EQ(heard, 1);

  // This local name hides Engine::Listener for the rest of the test.
  struct Listener : Behaviour {
    int* heard;
    Event<int>* e;
    void OnEnable() override {
      ListenWhileEnabled(*e, [this](int) { *heard += 10; });
    }
  };
  GameObject* go = GameObject::Create("L");
  // Inactive while the component is added, so OnEnable waits until SetActive(true), by which time
  // the heard and e pointers it needs are set.
  go->SetActive(false);
  auto* l = go->AddComponent<Listener>();
  l->heard = &heard;
  l->e = &e;
  l->Listen(e, [&heard](int) { heard += 100; });
  go->SetActive(true);
  e.Invoke(0);
  // 1 from the scoped subscription, 10 from the enabled-only one and 100 from Listen. While
  // inactive only the last still adds, which makes 211.
  EXPECT_EQ(heard, 111);
  go->SetActive(false);
  e.Invoke(0);
  EXPECT_EQ(heard, 211) << "the enabled-only subscription ended with OnDisable";
  Object::Destroy(go);
  world.Step();
  e.Invoke(0);
  EXPECT_EQ(heard, 211);
  EXPECT_FALSE(e.HasListeners());
}

}  // namespace
}  // namespace Engine
