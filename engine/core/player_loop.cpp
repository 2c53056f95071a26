/*
 * Runs a frame by stepping through the Phase values in order, doing the engine's own work for a
 * phase before its hooks. The current phase and the in-frame flag are kept in globals that the
 * query methods read.
 */
#include "engine/core/player_loop.h"

#include <array>

#include "engine/core/routines.h"
#include "engine/core/time_state.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

// Built on first use, so static initialisers elsewhere can already add hooks.
std::array<Event<>, kPhaseCount>& Hooks() {
  static std::array<Event<>, kPhaseCount> hooks;
  return hooks;
}
Phase g_phase = Phase::Render;
bool g_inFrame = false;

void Run(Phase p) {
  g_phase = p;
  Detail::World& w = Detail::World::Get();
  switch (p) {
    case Phase::Start: w.RunStart(); break;
    case Phase::Update: w.RunUpdate(false); break;
    case Phase::Routines: Detail::Routines::RunStep(); break;
    case Phase::LateUpdate: w.RunUpdate(true); break;
    case Phase::Destruction: w.RunDestructionPhase(); break;
    case Phase::SceneLoad: w.RunSceneLoadPhase(); break;
    default: break;
  }
  Hooks()[static_cast<int>(p)].Invoke();
  // Runs after the hooks, unlike the work of the other phases, so waiting routines see what those
  // hooks did.
  if (p == Phase::EndOfFrame) Detail::Routines::RunEndOfFrame();
}

}  // namespace

const char* PhaseName(Phase p) {
  static const char* names[kPhaseCount] = {"Input",      "WebRequests", "Start",       "Update",    "Routines",
                                           "LateUpdate", "EndOfFrame",  "Destruction", "SceneLoad", "Render"};
  return names[static_cast<int>(p)];
}

Subscription PlayerLoop::AddHook(Phase phase, std::function<void()> hook) {
  return Hooks()[static_cast<int>(phase)].Subscribe(std::move(hook));
}

void PlayerLoop::RunFrame() {
  Detail::TimeState::BeginFrame();
  g_inFrame = true;
  // The enum order is the frame order; kPhaseCount and the PhaseName table must change with it.
  for (int i = 0; i < kPhaseCount; ++i) Run(static_cast<Phase>(i));
  g_inFrame = false;
  g_phase = Phase::Render;
}

Phase PlayerLoop::currentPhase() { return g_phase; }
bool PlayerLoop::inFrame() { return g_inFrame; }

}  // namespace Engine
