#include "game/dialogs/dialog_rate_us_in_game.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/dialogs/dialog_resurrection.h"
#include "game/dialogs/dialog_victory.h"
#include "game/rules/mod_cell.h"

ENGINE_REGISTER(DialogRateUsInGame, "DialogRateUsInGame", ZyUI::UIBehaviour) {
  t.Field("Late", &DialogRateUsInGame::Late);
  t.Field("Late_false", &DialogRateUsInGame::Late_false);
  t.Method("OnClickLate", &DialogRateUsInGame::OnClickLate);
  t.Method("OnClickRate", &DialogRateUsInGame::OnClickRate);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(4, DialogRateUsInGame::ReverseUIEvent);

}  // namespace

void DialogRateUsInGame::Show() { DialogSupport::Overlay("UI/Dialog_Rate_us_in_game"); }

void DialogRateUsInGame::OnEnable() { StartCoroutine(OfferLater()); }

// Ends a wait still in progress, so a dialog enabled again starts a full 3 s from the beginning.
void DialogRateUsInGame::OnDisable() { StopAllCoroutines(); }

Engine::Routine DialogRateUsInGame::OfferLater() {
  co_await Engine::WaitForSeconds{3};
  if (Late) Late->SetActive(true);
  if (Late_false) Late_false->SetActive(false);
}

void DialogRateUsInGame::CloseAndGoOn() {
  // Back comes first because it removes the top group, which would be the new dialog if that were
  // shown before it.
  DialogSupport::Back();
  ModCell* cell = DialogSupport::Cell();
  // Without any cells the game counts as not won, and the revive offer opens.
  if (cell && cell->IsWin()) Dialog_Victory::Show();
  else DialogResurrection::Show();
}

void DialogRateUsInGame::OnClickLate() {
  if (leaving()) return;
  RequestClose(ReverseUIEvent, close_);
}

void DialogRateUsInGame::OnClickRate() {
  if (leaving()) return;
  RequestClose(ReverseUIEvent, close_);
  // False by now (the cells cleared it when they opened this dialog): never offered again.
  if (ModCell* cell = DialogSupport::Cell())
    ZyPlugin::Security::PlayerPrefsAES::SetBool("IsRateUs", cell->IsRateUs);
}
