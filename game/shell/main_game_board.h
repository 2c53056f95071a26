#pragma once
// MainGameBoard: the difficulty menu, the first screen on the menu stack. Four board buttons
// (Hard unlocks after a first win on Normal, Expert after one on Hard; a locked button only
// shows a toast), the settings, help and age-notice buttons, and the statics the game screens
// share. A board button resets the model for that board before its screen opens.
//   MainGameBoard::Show();                                   // keeps the group in Group
//   stack->BackTo(MainGameBoard::Group, true);               // back to the menu from a board
//   ++MainGameBoard::GameCount;                              // a finished game
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "game/shell/board_table.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_group.h"

namespace Engine {
class GameObject;
}

class MainGameBoard : public ZyUI::SingleUiBehaviour<MainGameBoard> {
 public:
  // The unlocked and the locked button of Hard and of Expert.
  Engine::Ref<Engine::GameObject> hardModeTrue;
  Engine::Ref<Engine::GameObject> hardModeFalse;
  Engine::Ref<Engine::GameObject> expertModeTrue;
  Engine::Ref<Engine::GameObject> expertModeFalse;

  // The menu's group on the stack: result and pause dialogs return to it.
  static inline ZyUI::UIGroupPtr Group;
  // Finished games, in memory only: the rate-us rule reads it, the ad pacing resets it.
  static inline int GameCount = 0;
  // "Easy", "Normal", "Hard" or "Expert": the board chosen last.
  static inline std::string curMode;

  static void Show();

  void OnClickEasy();
  void OnClickNormal();
  void OnClickHard();
  void OnClickExpert();
  // The locked buttons.
  void OnClickHardFalse();
  void OnClickExpertFalse();
  void OnClickSetting();
  void OnClickHelp();
  void OnClickAgeTip();

  void OnUIShow(const ZyUI::Args& args) override;
  // A screen over the menu dims its background; coming back asks for the banner again.
  void OnUIPause(bool cover) override;
  void OnUIResume(bool fromCover) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static void ShowLockedTip();
  template <class Screen>
  static void Open(const BoardSize& board);
};
