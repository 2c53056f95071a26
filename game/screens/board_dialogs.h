#pragma once
// BoardDialogs: where the board screens, the clock and the face meet the dialogs, which sit in
// the layer above. The dialogs' static events that the clock and the face hear live here and
// each dialog class names its own by reference; the openers are set from the dialogs' .cpp:
//   class DialogStop : public ZyUI::UIBehaviour {
//    public:
//     static inline Engine::Event<>& OnContinueGameTimeEvent = BoardDialogs::DialogStop_OnContinueGameTimeEvent;
//   };
//   [[maybe_unused]] static const bool kLinked = [] { BoardDialogs::ShowStop = [] { DialogStop::Show(); }; return true; }();
// Openers are plain function pointers, constant-initialised, so no setter can run before them.
#include "engine/core/event.h"

struct BoardDialogs {
  // The pause dialog's return to the game while the clock stands: the clock starts.
  static inline Engine::Event<> DialogStop_OnContinueGameTimeEvent;
  // The older settings dialog's close while the clock stands: the clock starts.
  static inline Engine::Event<> DialogSetting_OnContinueGameTimeEvent;
  // The defeat and the victory dialog's replay: the clock resets, the face turns normal.
  static inline Engine::Event<> DialogFail_ResetGameEvent;
  static inline Engine::Event<> Dialog_Victory_OnWinResetGameEvent;

  // DialogStop::Show() and DialogSettingMain::Show(), opened over the board.
  static inline void (*ShowStop)() = [] {};
  static inline void (*ShowSettingMain)() = [] {};
};
