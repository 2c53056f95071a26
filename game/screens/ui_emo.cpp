/*
 * Keeps one picture in step with events raised elsewhere: a face number from a cell becomes a
 * sprite from emos, and a reset event brings back normalSprite. The surprised face falls back by a
 * timed routine, while the won and dead faces stay until a reset. Tapping or disabling the
 * component also restarts the model and, through StopTimeEvent, the clock.
 */
#include "game/screens/ui_emo.h"

#include "client/client.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "game/rules/mod_cell.h"
#include "game/dialogs/dialog_fail.h"
#include "game/dialogs/dialog_victory.h"
#include "game/screens/ui_cell.h"

ENGINE_REGISTER(UIEmo, "UIEmo", ZyUI::UIBehaviour) {
  t.Field("emos", &UIEmo::emos);
  t.Field("normalSprite", &UIEmo::normalSprite);
  t.Method("OnClick", &UIEmo::OnClick);
}

namespace {

ModCell* Model() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Cell : nullptr;
}

}  // namespace

void UIEmo::OnEnable() {
  ListenWhileEnabled(UICell::EmoChangedEvent, [this](int emo) { StartChangeEmo(emo); });
  ListenWhileEnabled(UICell::StopEmoChanged, [this](int emo) { StopChangeEmo(emo); });
  ListenWhileEnabled(DialogFail::ResetGameEvent, [this] { ResetEmo(); });
  ListenWhileEnabled(Dialog_Victory::OnWinResetGameEvent, [this] { ResetEmo(); });
  if (ModCell* model = Model()) ListenWhileEnabled(model->ResetEmoEvent, [this] { ResetEmo(); });
}

void UIEmo::OnDisable() {
  // The board is closing (or its page is covered): the next game starts fresh.
  OnClick();
}

void UIEmo::OnDestroy() { StopAllCoroutines(); }

void UIEmo::StartChangeEmo(int emoStatus) {
  ChangeEmo(emoStatus);
  // A second tap 0.3 s after the first shows its face for 0.2 s only, as the first tap's return
  // still fires at 0.5 s.
  StartCoroutine(BackToNormal());
}

void UIEmo::StopChangeEmo(int emoStatus) {
  ChangeEmo(emoStatus);
  // A return left over from a tap would otherwise swap the won or dead face for the normal one.
  StopAllCoroutines();
}

void UIEmo::StopChangeEmo() { StopAllCoroutines(); }

void UIEmo::ChangeEmo(int emoStatus) {
  // A number without an entry in emos leaves the present face as it is.
  if (emoStatus >= 0 && emoStatus < static_cast<int>(emos.size())) Shows(emos[emoStatus]);
}

void UIEmo::ResetEmo() { Shows(normalSprite); }

void UIEmo::OnClick() {
  StopTimeEvent.Invoke();
  if (ModCell* model = Model()) model->Resume();
  ResetEmo();
}

Engine::Routine UIEmo::BackToNormal() {
  co_await Engine::WaitForSeconds{0.5f};
  ResetEmo();
}

void UIEmo::Shows(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (auto* image = GetComponent<Engine::Image>()) image->sprite = sprite;
}
