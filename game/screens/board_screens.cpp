/*
 * Opens a board screen on the menu stack and answers its two buttons. Each button raises the
 * screen's own stop event first and then shows its dialog. Without a menu stack, opening logs an
 * error and does nothing else.
 */
#include "game/screens/board_screens.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "game/dialogs/dialog_setting_main.h"
#include "game/dialogs/dialog_stop.h"
#include "ui/stack/ui_mod.h"


template <class T>
void BoardScreen<T>::Show() {
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  if (!menu) {
    Engine::Debug::LogError(std::string("there is no menu stack to open ") + T::Template + " on");
    return;
  }
  menu->Cover({T::Template}, false, {});
}

template <class T>
void BoardScreen<T>::StopTime() {
  StopTimeEvent.Invoke();
}

template <class T>
void BoardScreen<T>::OnClickStop() {
  StopTime();
  DialogStop::Show();
}

template <class T>
void BoardScreen<T>::OnClickSetting() {
  StopTime();
  DialogSettingMain::Show();
}

// The template bodies are visible only in this file, so a further screen type needs its
// instantiation here.
template class BoardScreen<GameBoard>;
template class BoardScreen<GameBoardNormal>;
template class BoardScreen<GameBoardHard>;
template class BoardScreen<GameBoardExpert>;

#define BOARD_SCREEN(T)                                      \
  ENGINE_REGISTER(T, #T, ZyUI::UIBehaviour) {                \
    t.Method("OnClickStop", &T::OnClickStop);                \
    t.Method("OnClickSetting", &T::OnClickSetting);          \
  }
BOARD_SCREEN(GameBoard)
BOARD_SCREEN(GameBoardNormal)
BOARD_SCREEN(GameBoardHard)
BOARD_SCREEN(GameBoardExpert)
