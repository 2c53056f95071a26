/*
 * Lets a lost game be replayed or left. The replay resets its listeners and resumes the cells
 * first, then sends its closing steps along with the close request; leaving for the menu runs its
 * steps directly.
 */
#include "game/dialogs/dialog_fail.h"

#include "engine/core/registry.h"
#include "game/rules/mod_cell.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(DialogFail, "DialogFail", ZyUI::UIBehaviour) {
  t.Method("OnBackToGame", &DialogFail::OnBackToGame);
  t.Method("OnClickNewGame", &DialogFail::OnClickNewGame);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(7, DialogFail::ReverseUIEvent);

}  // namespace

void DialogFail::Show() { Group = DialogSupport::Overlay("UI/Dialog_Fail"); }

void DialogFail::OnBackToGame() {
  // A press while the dialog is already leaving is dropped before anything is logged or reset.
  if (leaving()) return;
  DialogSupport::LogGameCount();
  ResetGameEvent.Invoke();
  if (ModCell* cell = DialogSupport::Cell()) cell->Resume();
  RequestClose(ReverseUIEvent, closeBack_);
}

void DialogFail::OnClickNewGame() {
  if (!StartLeaving()) return;
  DialogSupport::LogGameCount();
  DialogSupport::BackToMenu();
  DialogSupport::ShowInterAds();
  GameClient::StatEvent::Ad_Is_fail_Reopen_Play.Trigger();
}
