#pragma once
// The four board screens: full screens on the menu stack, each holding a board of cells, the
// clock, the face, and a stop and a settings button. They behave alike; each has its own
// template, its mode flag (true while the screen is active, read by the best-time widget to
// know which board is played) and its stop event (the clock stops before a dialog opens).
//   ModCell::Init(...) first, then GameBoardHard::Show();   // the cells register in the new grid
//   GameBoardHard::StopTimeEvent.Add(...);
#include <functional>

#include "engine/core/event.h"
#include "ui/stack/ui_behaviour.h"

template <class T>
class BoardScreen : public ZyUI::SingleUiBehaviour<T> {
 public:
  using StopTimeHandler = std::function<void()>;
  static inline Engine::Event<> StopTimeEvent;

  // Covers the menu stack with the screen's template.
  static void Show();

  // The stop button: the clock stops, then the pause dialog opens.
  void OnClickStop();
  // The settings button: the clock stops, then the settings dialog opens.
  void OnClickSetting();

 protected:
  void OnEnable() override { T::ModeFlag() = true; }
  void OnDisable() override { T::ModeFlag() = false; }

 private:
  static void StopTime();
};

class GameBoard : public BoardScreen<GameBoard> {
 public:
  static constexpr const char* Template = "UI/GameBoard";
  static inline bool isEasyMode = false;
  static bool& ModeFlag() { return isEasyMode; }
};

class GameBoardNormal : public BoardScreen<GameBoardNormal> {
 public:
  static constexpr const char* Template = "UI/GameBoardNormal";
  static inline bool isNormalMode = false;
  static bool& ModeFlag() { return isNormalMode; }
};

class GameBoardHard : public BoardScreen<GameBoardHard> {
 public:
  static constexpr const char* Template = "UI/GameBoardHard";
  static inline bool IsHardMode = false;
  static bool& ModeFlag() { return IsHardMode; }
};

class GameBoardExpert : public BoardScreen<GameBoardExpert> {
 public:
  static constexpr const char* Template = "UI/GameBoardExpert";
  static inline bool isExpertMode = false;
  static bool& ModeFlag() { return isExpertMode; }
};

extern template class BoardScreen<GameBoard>;
extern template class BoardScreen<GameBoardNormal>;
extern template class BoardScreen<GameBoardHard>;
extern template class BoardScreen<GameBoardExpert>;
