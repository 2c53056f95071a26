/*
 * Gives each test a freshly reset engine whose time moves only when the test advances it.
 */
#include "engine/core/test_world.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/application_state.h"
#include "engine/core/player_loop.h"
#include "engine/core/time_state.h"

namespace Engine {
namespace {
bool g_worldAlive = false;
}  // namespace

TestWorld::TestWorld(float deltaTime) : clock_(std::make_shared<ManualTimeSource>()), delta_(deltaTime) {
  if (g_worldAlive) throw std::logic_error("only one TestWorld may exist at a time");
  g_worldAlive = true;
  ResetEngine();
  // Reset replaces the whole time state, maximum delta included, so the limit is raised
  // afterwards.
  Detail::TimeState::Reset(clock_);
  Time::SetMaximumDeltaTime(1e9f);  // tests choose their deltas; none is clipped
}

TestWorld::~TestWorld() {
  ResetEngine();
  g_worldAlive = false;
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->Advance(delta_);
    PlayerLoop::RunFrame();
  }
}

void TestWorld::StepSeconds(float seconds) {
  // Rounds up: 1.5 s at 1/60 s runs 90 frames. Zero seconds still runs one.
  int frames = static_cast<int>(std::ceil(seconds / delta_ - 1e-6));
  Step(std::max(frames, 1));
}

void TestWorld::Pause(bool paused) { Application::SetPaused(paused); }
void TestWorld::Quit() { Application::NotifyQuit(); }

}  // namespace Engine
