/*
 * Opens the win dialog and runs its replay and new game buttons. Both count the game before they
 * leave, and the log line shows the new count.
 */
#include "game/dialogs/dialog_victory.h"

#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "game/rules/mod_cell.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(Dialog_Victory, "Dialog_Victory", ZyUI::UIBehaviour) {
  t.Field("BestTime", &Dialog_Victory::BestTime);
  t.Method("OnBackToGame", &Dialog_Victory::OnBackToGame);
  t.Method("OnClickNewGame", &Dialog_Victory::OnClickNewGame);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(8, Dialog_Victory::ReverseUIEvent);

}  // namespace

// Group is null after a Show that found no menu stack.
void Dialog_Victory::Show() { Group = DialogSupport::Overlay("UI/Dialog_Victory"); }

void Dialog_Victory::OnBackToGame() {
  if (leaving()) return;
  DialogSupport::CountGame();
  DialogSupport::LogGameCount();
  // The reset and the resume come before the close request, so they happen even when it has no
  // listeners.
  OnWinResetGameEvent.Invoke();
  if (ModCell* cell = DialogSupport::Cell()) cell->Resume();
  RequestClose(ReverseUIEvent, closeBack_);
}

void Dialog_Victory::OnClickNewGame() {
  if (!StartLeaving()) return;
  DialogSupport::CountGame();
  DialogSupport::LogGameCount();
  DialogSupport::BackToMenu();
  DialogSupport::ShowInterAds();
  GameClient::StatEvent::Ad_Is_Win_Play.Trigger();
}
