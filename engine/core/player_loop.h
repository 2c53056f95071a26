#pragma once
// PlayerLoop: one frame of the engine, in a fixed order that other layers plug into.
//
//   1 Input        hooks (scripted or real input)
//   2 WebRequests  hooks (the request pump)
//   3 Start        Start() on behaviours that are new and active, then hooks
//   4 Update       Update() on active behaviours in creation order, then hooks
//   5 Routines     routine steps (next frame, seconds, until, operations) and Invoke calls, then hooks
//   6 LateUpdate   LateUpdate() on active behaviours, then hooks
//   7 EndOfFrame   hooks (focus manager, layout), then routines awaiting WaitForEndOfFrame
//   8 Destruction  deferred Destroy(): OnDisable on every destroyed tree, then OnDestroy, then freed
//   9 SceneLoad    a pending SceneManager::LoadScene, then the scene-loaded event
//  10 Render       hooks (renderer)
//
//   static Engine::Subscription hook = PlayerLoop::AddHook(Phase::Input, [] { PollInput(); });
// The hook runs until its Subscription is destroyed; hooks survive TestWorld resets.
// Every hook call is guarded.
#include <functional>

#include "engine/core/event.h"

namespace Engine {

enum class Phase { Input, WebRequests, Start, Update, Routines, LateUpdate, EndOfFrame, Destruction, SceneLoad, Render };
inline constexpr int kPhaseCount = 10;
const char* PhaseName(Phase p);

class PlayerLoop {
 public:
  [[nodiscard]] static Subscription AddHook(Phase phase, std::function<void()> hook);
  // Advances Time from its source and runs one frame.
  static void RunFrame();
  // The phase running now; Phase::Render between frames.
  static Phase currentPhase();
  static bool inFrame();
};

}  // namespace Engine
