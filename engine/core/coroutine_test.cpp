/*
 * These tests step a simulated world at 0.1 s per frame and check on which frame a routine
 * resumes, what stops it and how errors end it. Runner's routines append to its log, often with
 * the frame number, so one vector comparison checks both order and timing. Each test starts
 * routines on a fresh Runner, advances the world with Step and then reads the log or a Coroutine
 * handle. Frame numbers count from the fixture's construction, so the first Step is frame 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

// The routines are member functions, so their frames hold a pointer to this Runner and may touch
// log and flag only while it lives. That is why destruction has to stop them.
class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Seconds(float s) {
    co_await WaitForSeconds{s};
    log.push_back("seconds@" + std::to_string(Time::frameCount()));
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    log.push_back("realtime@" + std::to_string(Time::frameCount()));
  }
  Routine Until() {
    // The predicate reads flag through this each time it is evaluated, so a test can release the
    // routine by setting the field between steps.
    co_await WaitUntil{[this] { return flag; }};
    log.push_back("until@" + std::to_string(Time::frameCount()));
  }
  Routine Forever() {
    while (true) {
      co_await NextFrame{};
      log.push_back("tick");
    }
  }
  Routine Child() {
    log.push_back("child begins");
    co_await NextFrame{};
    log.push_back("child ends");
  }
  Routine Parent() {
    co_await Child();
    log.push_back("parent resumes@" + std::to_string(Time::frameCount()));
  }
  Routine Thrower() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Routine ParentOfThrower() {
    co_await Thrower();
    // Reached only if the child's exception failed to travel into the awaiting parent, so this
    // entry must be absent from the log.
    log.push_back("never");
  }
  Routine AwaitOther(Coroutine other) {
    co_await other;
    log.push_back("other done@" + std::to_string(Time::frameCount()));
  }
  Routine AwaitOperation(std::shared_ptr<AsyncOperation> op) {
    co_await op;
    log.push_back("operation done@" + std::to_string(Time::frameCount()));
  }
  void Ping() { log.push_back("ping@" + std::to_string(Time::frameCount())); }
  void Pong(int) {}
};

// Invoke looks methods up by these registered strings. Pong takes an int, which gives the test a
// method that is known by name but cannot be invoked.
ENGINE_REGISTER(Runner, "Runner", Behaviour) {
  t.Method("Ping", &Runner::Ping);
  t.Method("Pong", &Runner::Pong);
}

class RoutineTest : public ::testing::Test {
 protected:
  // Declared before r because members initialise in declaration order and GameObject::Create needs
  // the current world. The object and its Runner belong to that world, so r is a plain pointer.
  TestWorld world{0.1f};
  Runner* r = GameObject::Create("R")->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrame) {
  r->StartCoroutine(r->Seconds(0.3f));  // game time reaches 0.3 s on frame 3
  r->StartCoroutine(r->Realtime(0.5f));
  r->StartCoroutine(r->Until());
  world.Step(2);
  // The flag is set after frame 2, so the predicate is first seen true on frame 3, the same frame
  // on which 0.3 s of game time has passed. The log then follows the order in which the routines
  // were started.
  r->flag = true;
  world.Step(4);
  EXPECT_EQ(r->log, (std::vector<std::string>{"seconds@3", "until@3", "realtime@5"}));
}

TEST_F(RoutineTest, ScaledSecondsFollowTimeScaleRealtimeDoesNot) {
  // With scale 0 the three steps add no game time, so the 0.1 s scaled wait is still whole when
  // the scale returns to 1, and one more step completes it on frame 4.
  Time::SetTimeScale(0);
  r->StartCoroutine(r->Seconds(0.1f));
  r->StartCoroutine(r->Realtime(0.1f));
  world.Step(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"realtime@1"}));
  Time::SetTimeScale(1);
  world.Step();
  EXPECT_EQ(r->log.back(), "seconds@4");
}

TEST_F(RoutineTest, NestedRoutinesAndAwaitingOthers) {
  Coroutine parent = r->StartCoroutine(r->Parent());
  EXPECT_EQ(r->log, (std::vector<std::string>{"child begins"})) << "runs to its first wait at once";
  // This waiter starts after parent, and the expected log has it resuming on the same frame in
  // which parent ends, with no extra frame of delay.
  r->StartCoroutine(r->AwaitOther(parent));
  auto op = std::make_shared<AsyncOperation>();
  r->StartCoroutine(r->AwaitOperation(op));
  world.Step();
  EXPECT_TRUE(parent.IsRunning() == false);
  world.Step();
  // Completed between frames 2 and 3, so the awaiting routine continues on frame 3 and not inside
  // Complete() itself.
  op->Complete();
  world.Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"child begins", "child ends", "parent resumes@1", "other done@1",
                                              "operation done@3"}));
}

TEST_F(RoutineTest, RoutinesStopOnDeactivationAndDestructionButNotOnDisable) {
  Coroutine c = r->StartCoroutine(r->Forever());
  world.Step(2);
  r->SetEnabled(false);
  world.Step();
  // Two ticks while enabled plus one while disabled make 3. The count must stay there after the
  // object is deactivated.
  EXPECT_EQ(r->log.size(), 3u) << "disabling the component keeps its routines";
  r->gameObject()->SetActive(false);
  EXPECT_FALSE(c.IsRunning());
  r->gameObject()->SetActive(true);
  world.Step(2);
  EXPECT_EQ(r->log.size(), 3u) << "reactivation does not restart them";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  r->gameObject()->SetActive(false);
  Coroutine c = r->StartCoroutine(r->Forever());
  EXPECT_FALSE(c);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "couldn't be started"));
}

TEST_F(RoutineTest, DestructionStopsRoutines) {
  Coroutine c = r->StartCoroutine(r->Forever());
  Coroutine d = r->StartCoroutine(r->Seconds(5));
  world.Step();
  // Destroy only queues the object, so the routine still counts as running until the next step
  // performs the destruction.
  Object::Destroy(r->gameObject());
  EXPECT_TRUE(c.IsRunning());
  world.Step();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_FALSE(d.IsRunning());
  world.Step(3);  // no resumption into freed memory (the sanitizer build checks this)
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
  Coroutine a = r->StartCoroutine(r->Forever());
  Coroutine b = r->StartCoroutine(r->Forever());
  // Stopped while suspended at its first wait, a never ticks. The single entry after the step
  // comes from b.
  r->StopCoroutine(a);
  world.Step();
  EXPECT_EQ(r->log.size(), 1u);
  r->StopAllCoroutines();
  world.Step();
  EXPECT_EQ(r->log.size(), 1u);
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  Coroutine bad = r->StartCoroutine(r->ParentOfThrower());
  r->StartCoroutine(r->Forever());
  world.Step(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(world.log().Contains(LogLevel::Exception, "routine failed"));
  // Three ticks in three frames show that the failure on frame 1 did not disturb the other
  // routine, and "never" is missing because the exception ended the parent too.
  EXPECT_EQ(r->log, (std::vector<std::string>{"tick", "tick", "tick"}));
}

TEST_F(RoutineTest, InvokeByRegisteredName) {
  r->Invoke("Ping", 0.2f);
  // First call after 0.1 s, then every 0.2 s, which gives frames 1, 3 and 5. The single Invoke
  // above adds frame 2. The next repeat would fall on frame 7, so the three steps after
  // CancelInvoke prove that it was dropped.
  r->InvokeRepeating("Ping", 0.1f, 0.2f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  world.Step(5);
  r->CancelInvoke("Ping");
  EXPECT_FALSE(r->IsInvoking());
  world.Step(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"ping@1", "ping@2", "ping@3", "ping@5"}));

  r->Invoke("Nope", 0);
  r->Invoke("Pong", 0);
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2u) << "unknown and one-argument methods cannot be invoked";
  r->Invoke("Ping", 1);
  r->StopAllCoroutines();
  EXPECT_TRUE(r->IsInvoking()) << "StopAllCoroutines leaves invokes";
}

}  // namespace
}  // namespace Engine
