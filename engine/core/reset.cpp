/*
 * Puts the world, time, application state and random source back in that order, then runs the
 * added handlers, which therefore see core state that is already reset.
 */
#include "engine/core/reset.h"

#include <vector>

#include "engine/core/application_state.h"
#include "engine/core/random.h"
#include "engine/core/time_state.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

std::vector<std::function<void()>>& ResetHandlers() {
  static std::vector<std::function<void()>> h;
  return h;
}

}  // namespace

void AddResetHandler(std::function<void()> handler) { ResetHandlers().push_back(std::move(handler)); }

void ResetEngine() {
  Detail::World::Get().Reset();
  Detail::TimeState::Reset();
  Detail::ApplicationState::Reset();
  Random::SetSource(nullptr);
  // Handlers stay in the list and run again on the next reset; one must not add another here,
  // since growing the vector invalidates this loop's iterators.
  for (auto& h : ResetHandlers()) h();
}

}  // namespace Engine
