#pragma once
// TestWorld: a clean engine for one test. Construction resets every engine state (objects,
// scenes, routines, time, random, application state, and the reset handlers of other layers);
// destruction destroys every object (OnDisable, OnDestroy) and resets again. Frames are stepped
// with a fixed delta on a manual clock; nothing sleeps.
//
//   TEST(Board, Reveals) {
//     Engine::TestWorld world;                       // 1/60 s frames, wall clock 2024-01-01 UTC
//     auto* go = Engine::GameObject::Create("Board");
//     auto* board = go->AddComponent<Board>();
//     world.Step();                                  // Start, Update, routines, LateUpdate, ...
//     world.StepSeconds(1.5f);                       // enough frames for 1.5 s of game time
//     EXPECT_TRUE(world.log().Contains("revealed"));
//   }
//
// world.clock() sets the wall clock and time zone; world.Pause(true)/Quit() raise the
// application callbacks. One TestWorld at a time.
#include <functional>
#include <memory>

#include "engine/core/debug.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"

namespace Engine {

class TestWorld {
 public:
  explicit TestWorld(float deltaTime = 1.0f / 60.0f);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  void Step(int frames = 1);
  // Steps until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);
  void SetDeltaTime(float seconds) { delta_ = seconds; }
  float deltaTime() const { return delta_; }
  // Real time passes without a frame (a stall); the next frame's delta includes it.
  void AdvanceRealtime(double seconds) { clock_->Advance(seconds); }

  ManualTimeSource& clock() { return *clock_; }
  LogCapture& log() { return log_; }

  void Pause(bool paused);
  void Quit();

 private:
  std::shared_ptr<ManualTimeSource> clock_;
  LogCapture log_;
  float delta_;
};

}  // namespace Engine
