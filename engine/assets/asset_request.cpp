/*
 * Keeps a queue of jobs that a player loop hook empties once per Start phase.
 */
#include "engine/assets/asset_request.h"

#include <vector>

#include "engine/core/guard.h"
#include "engine/core/player_loop.h"
#include "engine/core/reset.h"

namespace Engine::Detail {
namespace {

std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> jobs;
  return jobs;
}

void RunPending() {
  // Jobs queued while these run wait for the next frame.
  auto jobs = std::move(Pending());
  // A moved-from vector has unspecified contents, so it is cleared before jobs can queue more.
  Pending().clear();
  for (auto& job : jobs) Guard("asynchronous asset load", job);
}

}  // namespace

void RunNextFrame(std::function<void()> job) {
  // The first call installs the hook and reset handler, once; the static keeps the subscription
  // alive.
  static Subscription hook = [] {
    AddResetHandler([] { Pending().clear(); });
    return PlayerLoop::AddHook(Phase::Start, RunPending);
  }();
  Pending().push_back(std::move(job));
}

}  // namespace Engine::Detail
