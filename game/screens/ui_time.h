#pragma once
// UITime: the game clock on the board's text. It counts whole seconds of scaled game time from
// the first touch, up to an hour, and shows them as "mm:ss". The cells, the screens, the face
// and the dialogs start, stop and reset it through their events (subscribed while the clock is
// active):
//   start   UICell::StartTimeEvent, a revive (ModCell::StartTimeInResurrectionEvent), the
//           pause and older settings dialogs' return to the game
//   stop    UICell::StopTimeEvent (win, mine), each board screen's StopTimeEvent
//   reset   UIEmo::StopTimeEvent (face tap, board closing), the defeat and victory replays
// The result dialogs read the statics: the game's time is minute * 60 + second, and a game
// that reached the cap (IsCapped) sets no record.
#include "engine/core/ref.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Text;
}

class UITime : public ZyUI::UIBehaviour {
 public:
  // The clock counts no further than an hour.
  static constexpr int Cap = 3600;

  Engine::Ref<Engine::Text> time;  // the clock's text, taken when it becomes active
  int timeCount = 0;               // whole seconds counted

  // The count of the open clock split up; minute counts whole minutes (60 at the cap).
  static inline int hour = 0;
  static inline int minute = 0;
  static inline int second = 0;
  // The clock runs; the cells start it on a touch only while this is false.
  static inline bool isStartCoroutine = false;

  // The open clock has reached the cap: its time is no real result.
  static bool IsCapped() { return minute * 60 + second >= Cap; }

  // Starts a tick routine; callers start only a clock that is not running.
  void StartTime();
  // Count and text stay.
  void StopTime();
  // Back to "00:00" and a count of 0.
  void ReSetTime();

 protected:
  // A new clock starts from 0.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Routine Tick();
  void Show();

  Engine::Coroutine tick_;
};
