#pragma once
// UIBestTime: on the result dialogs' best-time text. When it becomes active it looks at the
// board just played (the screens' mode flags) and the game's time (the clock's statics):
//   won   the time becomes the record when it is lower, the record is shown and stored, the win
//         counted, and Level_Success reported;
//   lost  the record is shown when the board has one, and Level_Failed reported.
// A record of 60:60 means none. A game that ran into the clock's cap is no real time and never
// becomes the record. Wins on Normal and Hard are stored (they unlock the next board); the Easy
// and Expert counts live in memory only.
#include <string>

#include "engine/core/ref.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Text;
}

class UIBestTime : public ZyUI::UIBehaviour {
 public:
  static constexpr int NoRecord = 60;  // minute and second of a board without a record

  // The text of the most recently activated widget: the record is shown there.
  static inline Engine::Ref<Engine::Text> _text;

  static inline int BestEasyTimeOfMinute = NoRecord, BestEasyTimeOfSecond = NoRecord;
  static inline int BestNormalTimeOfMinute = NoRecord, BestNormalTimeOfSecond = NoRecord;
  static inline int BestHardTimeOfMinute = NoRecord, BestHardTimeOfSecond = NoRecord;
  static inline int BestExpertTimeOfMinute = NoRecord, BestExpertTimeOfSecond = NoRecord;

  static inline int NumberOfWinsInEasyMode = 0;
  static inline int NumberOfWinsInNormalMode = 0;  // above 0 opens Hard
  static inline int NumberOfWinsInHardMode = 0;    // above 0 opens Expert
  static inline int NumberOfWinsInExpertMode = 0;

  // The four boards in order; only the one whose flag is set acts.
  void OnWin();
  static void FindTimeOfEasy();
  static void FindTimeOfNormal();
  static void FindTimeOfHard();
  static void FindTimeOfExpert();

  // One more win; above 100 the count starts again at 1 in memory.
  static void CountOfWinsInEasyMode();
  static void CountOfWinsInNormalMode();
  static void CountOfWinsInHardMode();
  static void CountOfWinsInExpertMode();

  // "mm:ss", two digits each.
  static std::string Format(int minute, int second);

 protected:
  void OnEnable() override;
};
