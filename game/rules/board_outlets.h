#pragma once
// BoardOutlets: where the board's rules and cells call out to parts of the game that sit above
// them or beside them: the game clock, the game counter and the result dialogs. Every entry does
// nothing until its owner sets it from its own .cpp, the way client modules register their makers:
//   [[maybe_unused]] static const bool kLinked = [] { BoardOutlets::ShowVictory = [] { Dialog_Victory::Show(); }; return true; }();
// Entries are plain function pointers, constant-initialised, so no setter can run before them.

struct BoardOutlets {
  // UITime::isStartCoroutine: whether the game clock runs; cleared when a board is reset.
  static inline bool (*IsClockRunning)() = [] { return false; };
  static inline void (*ClearClockRunning)() = [] {};
  // MainGameBoard::GameCount, the finished-game counter.
  static inline int (*GameCount)() = [] { return 0; };
  // Dialog_Victory::Show(), DialogResurrection::Show(), DialogRateUsInGame::Show(): each opens
  // its dialog over the board.
  static inline void (*ShowVictory)() = [] {};
  static inline void (*ShowResurrection)() = [] {};
  static inline void (*ShowRateUsInGame)() = [] {};
};
