#include "game/dialogs/dialog_fail.h"

#include "engine/core/registry.h"
#include "game/rules/mod_cell.h"

ENGINE_REGISTER(DialogFail, "DialogFail", ZyUI::UIBehaviour) {
  t.Method("OnBackToGame", &DialogFail::OnBackToGame);
  t.Method("OnClickNewGame", &DialogFail::OnClickNewGame);
}

void DialogFail::Show() { Group = DialogSupport::Overlay("UI/Dialog_Fail"); }

void DialogFail::OnBackToGame() {
  if (leaving()) return;
  DialogSupport::LogGameCount();
  if (ResetGameEvent.HasListeners()) ResetGameEvent.Invoke();
  if (ModCell* cell = DialogSupport::Cell()) cell->Resume();
  RequestClose(ReverseUIEvent, closeBack_);
}

void DialogFail::OnClickNewGame() {
  if (!StartLeaving()) return;
  DialogSupport::LogGameCount();
  DialogSupport::BackToMenu();
  DialogSupport::ShowInterAds();
  DialogSupport::Stat("Ad_Is_fail_Reopen_Play");
}
