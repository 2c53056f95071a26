/*
 * Gives the dialogs their shared steps on the menu stack and the guard against double presses. A
 * missing stack, client or ad manager turns a step into a no-op.
 */
#include "game/dialogs/dialog_support.h"

#include "client/client.h"
#include "engine/core/debug.h"
#include "game/ads/ad_manager.h"
#include "game/rules/mod_cell.h"
#include "game/shell/main_game_board.h"


namespace DialogSupport {

ZyUI::UIMod<>* Menu() {
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  if (!menu) Engine::Debug::LogError("there is no menu stack for the dialogs");
  return menu;
}

ZyUI::UIGroupPtr Overlay(const std::string& dialogTemplate) {
  ZyUI::UIMod<>* menu = Menu();
  // The panel comes first in the list and the dialog second.
  return menu ? menu->Overlay({"UI/Panel", dialogTemplate}) : nullptr;
}

void Back() {
  if (ZyUI::UIMod<>* menu = Menu()) menu->Back(true);
}

void BackToMenu() {
  if (ZyUI::UIMod<>* menu = Menu()) menu->BackTo(MainGameBoard::Group, true);
}

bool IsOnTop(const Engine::GameObject* instance) {
  // Asks for the stack directly, because Menu() would log an error where a plain "no" is enough.
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  if (!menu || menu->Pages.empty() || menu->Pages.back()->Groups.empty()) return false;
  for (const ZyUI::UIItem& item : menu->Pages.back()->Groups.back()->Items)
    if (item.Instance.get() == instance) return true;
  return false;
}

ModCell* Cell() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Cell : nullptr;
}

void CountGame() { ++MainGameBoard::GameCount; }

void LogGameCount() { Engine::Debug::Log("MainGameBoard.GameCount" + std::to_string(MainGameBoard::GameCount)); }

void ShowInterAds() {
  static const GameClient::AdManager::Callback finish = [](const ZyPlugin::Data::Json::JObject::Ptr&) {
    // The model is looked up when the advert ends, not when it is requested, as it may be gone by
    // then.
    if (ModCell* cell = Cell()) cell->isStartTime = true;
  };
  if (GameClient::AdManager* pacing = GameClient::AdManager::Ins()) pacing->ShowInterAds("", nullptr, finish);
  else Engine::Debug::LogError("there is no interstitial pacing in the scene");
}

}  // namespace DialogSupport

bool LeavingDialog::StartLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void LeavingDialog::RequestClose(Engine::Event<UI::Action>& request, const UI::Action& close) {
  if (!request.HasListeners()) return;
  // Set before the listeners run: they may call `close`, which can destroy this dialog, so no
  // member is touched afterwards.
  leaving_ = true;
  request.Invoke(close);
}
