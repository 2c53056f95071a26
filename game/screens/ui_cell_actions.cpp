// What a cell's tap and flag toggle do, and the tests that end an action.
#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "game/dialogs/dialog_rate_us_in_game.h"
#include "game/dialogs/dialog_resurrection.h"
#include "game/dialogs/dialog_victory.h"
#include "game/shell/main_game_board.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_button_sign.h"
#include "game/screens/ui_cell.h"
#include "game/screens/ui_scale.h"
#include "ui/presentation/audio_manager.h"

namespace {

const char* BoolText(bool b) { return b ? "True" : "False"; }

void PlaySound(UI::SoundEnum sound) {
  if (auto* audio = UI::AudioManager::Ins()) audio->PlaySound(sound, false);
}

// Nothing the bridge answers is used.
void Vibrate() {
  GameClient::Client* host = GameClient::Client::Ins();
  if (host && host->Native) host->Native->Vibrator(2, 100);
}

}  // namespace

// The order matters: the flag tool turns the tap into Press before any mines are laid, the first
// tap lays them, and only then do the flag and mine tests below run, so they see the finished
// layout.
void UICell::Click() {
  ModCell* model = Model();
  if (UIScale::IsStartScale || !model) return;
  if (Button_Sign && Button_Sign->selected) {
    Press();
    return;
  }
  // With sound on, a tap on an unflagged mine plays eliminate here and then minebomb in
  // TriggerMineForResurrection.
  if ((isNumber || IsCovered() || isMine) && model->IsSound) PlaySound(UI::SoundEnum::eliminate);
  if (model->isFirst) {
    model->isFirst = false;
    model->InitMines();
    firstX = _x;
    firstY = _y;
    model->AdjacentEmpty(firstX, firstY);
    model->SetMinesAfterFirstClick();
  }
  if (isSign) {
    if (EmoChangedEvent.HasListeners() && !isGameOver) EmoChangedEvent.Invoke(0);
    return;
  }
  if (isMine) {
    // Both calls ask IsWin, in opposite senses: on a board that counts as won EndWithMine backs
    // out and TriggerWin opens the result, otherwise TriggerWin backs out, so the tap does not
    // open two dialogs.
    TriggerMineForResurrection();
    TriggerWin();
    return;
  }
  LoadTexture(model->AdjacentMines(_x, _y));
  Grid<bool> visited(model->Width, model->heigh);
  model->DSF(_x, _y, visited);
  if (EmoChangedEvent.HasListeners() && !isGameOver) EmoChangedEvent.Invoke(0);
  TriggerWin();
}

void UICell::Press() {
  ModCell* model = Model();
  if (UIScale::IsStartScale || !model) return;
  // A revealed empty cell neither buzzes nor clicks.
  bool feedback = !ShowsRevealedEmpty();
  if (model->IsVibrator && feedback) Vibrate();
  if (model->IsSound && feedback) PlaySound(UI::SoundEnum::eliminate);
  // The picture on show decides, not isSign: qizi is the flag and goes back to the cover, gezi is
  // the cover and gets a flag. A number has had its buzz and sound by now and leaves unchanged.
  if (ShowsNamed("qizi")) {
    LoadCellTextures();
    isSign = false;
    OnMinesUp.Trigger({});
  } else if (ShowsNamed("gezi")) {
    Show(signTextures);
    isSign = true;
    OnMinesDown.Trigger({});
  } else {
    return;  // a number, a mine picture or a pressed cell
  }
  TriggerWin();
}

// While IsRateUs is set, every third game (3 or 6, but not 0) opens the rating dialog in place of
// the result, and show is not called. Clearing the flag sends later results to show again.
void UICell::OpenResult(void (*show)()) {
  ModCell* model = Model();
  int games = MainGameBoard::GameCount;
  if (model && games > 0 && games % 3 == 0 && model->IsRateUs) {
    Engine::Debug::Log(std::string("Client.Ins.Cell.IsRateUs") + BoolText(model->IsRateUs));
    DialogRateUsInGame::Show();
    model->IsRateUs = false;  // in memory only: the dialog decides about the stored preference
    return;
  }
  show();
}

void UICell::TriggerWin() {
  ModCell* model = Model();
  if (!model || !model->IsWin()) return;
  // Without a listener the win is dropped whole: the clock is not stopped and no dialog opens.
  if (!StopEmoChanged.HasListeners()) return;  // no face on screen
  StopEmoChanged.Invoke(1);
  StopTimeEvent.Invoke();
  OpenResult(&Dialog_Victory::Show);
}

void UICell::EndWithMine() {
  ModCell* model = Model();
  if (!model || !StopEmoChanged.HasListeners() || model->IsWin()) return;
  StopEmoChanged.Invoke(2);
  // Click checks this before raising face 0, which would replace the dead face and bring back the
  // normal one 0.5 s later.
  isGameOver = true;
  OpenResult(&DialogResurrection::Show);
}

void UICell::TriggerMineForResurrection() {
  ModCell* model = Model();
  if (!model) return;
  if (model->IsVibrator) {
    Vibrate();
    Engine::Debug::Log(std::string("Client.Ins.Cell.IsVibrator") + BoolText(model->IsVibrator));
  }
  if (model->IsSound) PlaySound(UI::SoundEnum::minebomb);
  // Stopped here because EndWithMine may return early and does not stop the clock itself.
  StopTimeEvent.Invoke();
  // The mine is not shown: the board stays covered under the revive dialog.
  EndWithMine();
}

void UICell::TriggerMine() {
  ModCell* model = Model();
  if (!model) return;
  if (model->IsSound) PlaySound(UI::SoundEnum::minebomb);
  if (model->IsVibrator) Vibrate();
  model->UncoverMines();
  StopTimeEvent.Invoke();
  // Set after UncoverMines, so the hit cell ends with its own picture whatever that call drew.
  Show(clickMineTextures);
  EndWithMine();
}
