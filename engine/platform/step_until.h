#pragma once
// Steps frames until a condition holds, waiting for network activity and for steps other
// threads hand to the main thread (never a fixed time) between frames, so real transfers can finish while the engine clock moves one frame at a time.
//   ASSERT_TRUE(TestSupport::StepUntil(world, [&] { return request->isDone(); }));
// False when the condition still fails after `cap` of real time (a hung transfer fails the test
// instead of hanging it). Header-only and for tests alone: the library never includes it.
#include <chrono>
#include <functional>

#include "engine/core/test_world.h"
#include "engine/platform/hand_off.h"
#include "engine/platform/web_request.h"

namespace TestSupport {

inline bool StepUntil(Engine::TestWorld& world, const std::function<bool()>& done,
                      std::chrono::milliseconds cap = std::chrono::seconds(20)) {
  auto deadline = std::chrono::steady_clock::now() + cap;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(20));
    Engine::HandOffSignal::Wait(std::chrono::milliseconds(20));
    world.Step();
  }
  return true;
}

}  // namespace TestSupport
