/*
 * Opens the pause dialog and runs its two buttons. Going back to the game hands the closing steps
 * to the listeners of the close request, while a new game leaves for the menu directly.
 */
#include "game/dialogs/dialog_stop.h"

#include <string>

#include "engine/core/registry.h"
#include "game/screens/ui_time.h"
#include "game/shell/main_game_board.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(DialogStop, "DialogStop", ZyUI::UIBehaviour) {
  t.Method("OnBackToGame", &DialogStop::OnBackToGame);
  t.Method("OnClickNewGame", &DialogStop::OnClickNewGame);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(1, DialogStop::ReverseUIEvent);

}  // namespace

void DialogStop::Show() { DialogSupport::Overlay("UI/Dialog_Stop"); }

void DialogStop::OnBackToGame() {
  // Only reads the flag; RequestClose sets it, and only when somebody listens.
  if (leaving()) return;
  DialogSupport::CountGame();
  // A clock that already runs is left alone: a second tick routine would count double.
  if (!UITime::isStartCoroutine) OnContinueGameTimeEvent.Invoke();
  RequestClose(ReverseUIEvent, closeBack_);
}

void DialogStop::OnClickNewGame() {
  if (!StartLeaving()) return;
  // Sent before the board is closed; a clock at 1:23 is reported as 83.
  GameClient::StatEvent::Level_Start_Again.Trigger({std::string("id"), MainGameBoard::curMode, std::string("time"),
                                            UITime::second + UITime::minute * 60});
  DialogSupport::CountGame();
  DialogSupport::BackToMenu();
  DialogSupport::ShowInterAds();
}
