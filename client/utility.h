#pragma once
// Utility: the scene singleton that, once start-up is complete, checks two timer lists about
// once a second and turns the back key into the quit dialog. The back key is Android's, and on
// the desktop Escape or a game pad's back button, which play it.
//   Utility::Ins()->AddTimer(SUtility::Stamp_Today_23_59_59(), {this, &Shop::OnMidnight});
//   Utility::Ins()->AddUpdateTimer(5, {this, &Shop::Refresh});        // every 5 s of unscaled time
//   Utility::Ins()->Delay([] { ... }, 0.5f);                          // scaled game time
// A timer fires at the first check after it is due. The actions due in one check are taken off
// (or, for periodic timers, marked as run) before any of them runs, so an action may add or
// remove timers freely.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "client/update_timer.h"
#include "engine/core/event.h"
#include "foundation/util/singleton.h"

namespace GameClient {

class Utility : public Singleton<Utility> {
 public:
  using Action = Engine::Listener<>;

  // The back key asks for the quit dialog; the menu shell opens it.
  static inline Engine::Event<> OnQuitRequest;
  // Raised first on each back press once start-up is complete. A screen's back button that acts
  // on it sets the flag; the press is then that button's alone, and no quit dialog opens.
  static inline Engine::Event<bool&> OnBackKey;
  // The back key went down this frame.
  static bool BackKeyDown();
  // Return counts as a back key, as on Android; a remote-controlled build makes it OK instead.
  static inline bool ReturnIsBackKey = true;

  // Several actions at one stamp run in registration order.
  void AddTimer(int64_t date, Action act);
  // Drops the last registration of `act` at `date`, and the stamp when it has no action left.
  void RemoveTimer(int64_t date, const Action& act);
  void AddUpdateTimer(float time, Action act);
  void RemoveUpdateTimer(float time, const Action& act);
  void Delay(std::function<void()> action, float delay);

  bool detectReturn = true;  // the back key opens the quit dialog while true
  std::map<int64_t, std::vector<Action>> listTimer;  // Unix-second stamp -> actions
  std::map<float, UpdateTimer> listUpdateTimer;      // period in seconds -> timer
  float checkTime = 1.0f;
  float lastUpdateTimer = 0;

 protected:
  void Update() override;

 private:
  void CheckTimers();
  void CheckBackKey();
  Engine::Routine DelayRoutine(std::function<void()> action, float delay);
};

}  // namespace GameClient
