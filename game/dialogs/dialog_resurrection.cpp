/*
 * Offers a lost game a second chance and carries out the answer. Revive asks for a video whose
 * callback ends in OnVideoFinished, while No Thanks acts at once and leads to the defeat dialog.
 * Two flags keep these paths apart: one for the request, one for the final answer.
 */
#include "game/dialogs/dialog_resurrection.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "client/client.h"
#include "services/ads/ads_module.h"
#include "game/dialogs/dialog_fail.h"
#include "game/dialogs/dialog_support.h"
#include "game/rules/mod_cell.h"
#include "game/shell/main_game_board.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(DialogResurrection, "DialogResurrection", Engine::Behaviour) {
  t.Field("onThanks", &DialogResurrection::onThanks);
  t.Method("OnClickAds", &DialogResurrection::OnClickAds);
  t.Method("OnClickNoThanks", &DialogResurrection::OnClickNoThanks);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(6, DialogResurrection::ReverseUIEvent);

}  // namespace

void DialogResurrection::Show() { DialogSupport::Overlay("UI/Dialog_Resurrection"); }

void DialogResurrection::OnEnable() { StartCoroutine(OfferNoThanks()); }

void DialogResurrection::OnDisable() { StopAllCoroutines(); }

Engine::Routine DialogResurrection::OfferNoThanks() {
  co_await Engine::WaitForSeconds{1.5f};
  if (onThanks) onThanks->SetActive(true);
}

void DialogResurrection::OnClickAds() {
  // Asking does not count as answering, so No Thanks still works while the video is pending.
  if (asked_ || answered_) return;
  asked_ = true;
  GameClient::StatEvent::Level_revive.Trigger({std::string("id"), MainGameBoard::curMode});
  GameClient::StatEvent::Ad_Reward_Reopen_Click.Trigger();
  // The video can end after the offer has been destroyed, so the callback tests this reference
  // before it calls back in.
  Engine::Ref<DialogResurrection> self(this);
  GameClient::Client* host = GameClient::Client::Ins();
  if (!host || !host->Ads) {
    Engine::Debug::LogError("[AdModule]: there is no ad module");
    return;
  }
  host->Ads->ShowVideo("", nullptr, [self](const ZyPlugin::Data::Json::JObject::Ptr&) {
    if (self) self->OnVideoFinished();
  });
}

void DialogResurrection::OnVideoFinished() {
  // If the player presses Revive, then No Thanks, and the video ends afterwards, answered_ is
  // already true and the game is not revived.
  if (answered_ || !DialogSupport::IsOnTop(gameObject())) return;
  answered_ = true;
  GameClient::StatEvent::Ad_Reward_Reopen_Finish.Trigger();
  // Closing destroys the offer, so the steps after it use no members of this object.
  DialogSupport::Back();
  if (ModCell* cell = DialogSupport::Cell()) cell->Resurrection();
  DialogSupport::CountGame();
}

void DialogResurrection::OnClickNoThanks() {
  if (answered_) return;
  answered_ = true;
  // The offer has to go before the defeat dialog is shown, or Back would take away the new dialog.
  // The event follows Show so that the dialog's animation is there to hear it.
  DialogSupport::Back();
  if (ModCell* cell = DialogSupport::Cell()) cell->UncoverMines();
  DialogFail::Show();
  TweenOnGameOver().Trigger({});
  DialogSupport::CountGame();
}
