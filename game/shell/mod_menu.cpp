/*
 * Boots the start scene, switches the language and runs the update check. Start and ChangeLanguage
 * keep the same order: Localization is set first, then LoadTexts fills the tables. A check goes
 * out through CheckUpdateIfNeed with this object as listener, and the outcome comes back through
 * the update overrides, which note it in passUpdateTime and hasPatch. Those two decide whether a
 * later resume asks again and whether the client restarts.
 */
#include "game/shell/mod_menu.h"

#include "client/utility.h"
#include "game/dialogs/dialog_quit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "backend/update/update_manager.h"
#include "client/client.h"
#include "client/l_string.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/util/time_util.h"
#include "game/shell/main_game_board.h"

ENGINE_REGISTER(ModMenu, "ModMenu", ZyUI::UIMod<>) {}
ENGINE_REGISTER(ModTip, "ModTip", ZyUI::UIMod<>) {}

using GameClient::Client;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Security::PlayerPrefsAES;

namespace {

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, so each char goes in as an
  // unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

LanguageEnum ModMenu::StoredLanguage() {
  // Member names only: a number or any other text could name a folder that is no language.
  std::string stored = Lower(PlayerPrefsAES::GetString("lang", ""));
  if (stored.empty()) return LanguageEnum::unkonwn;
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages())
    if (Lower(ZyPlugin::Localization::LanguageName(lang)) == stored) return lang;
  return LanguageEnum::unkonwn;
}

LanguageEnum ModMenu::ChooseLanguage() {
  LanguageEnum lang = StoredLanguage();
  if (lang != LanguageEnum::unkonwn) return lang;
  lang = Localization::SystemLang();  // unkonwn when the device's language is not supported
  return lang != LanguageEnum::unkonwn ? lang : LanguageEnum::en;
}

void ModMenu::LoadTexts() {
  LString::Load_ZorvText();
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
}

void ModMenu::Awake() {
  UIMod<ModMenu>::Awake();
  OfferAsMenuStack();
}

void ModTip::Awake() {
  UIMod<ModTip>::Awake();
  OfferAsTipStack();
}

void ModMenu::Start() {
  Listen(GameClient::Utility::OnQuitRequest, [] { DialogQuit::Show(); });
  Localization::Init(ChooseLanguage());
  LoadTexts();
  Client::Create();
  // Config is read from the client made on the line before, so this cannot move above Create.
  ZyPlugin::Update::UpdateManager::Ins()->Init(Client::Ins()->Config->VersionCode, false);
  // The callback can outlive this object, so it holds a Ref and tests it before the update check;
  // the board is shown either way.
  Engine::Ref<ModMenu> self = this;
  Client::Ins()->Init([self] {
    MainGameBoard::Show();
    if (self) self->CheckUpdateIfNeed();
  });
}

void ModMenu::CheckUpdateIfNeed() {
  // With passUpdateTime at 1000000, a call at 1010800 still returns and one at 1010801 goes on.
  // The initial 0 lets the first check through.
  if (UI::TimeUtil::Timestamp() - passUpdateTime <= UpdateInterval) return;
  Client* host = Client::Ins();
  if (!host) return;
  auto extra = ZyPlugin::Data::Json::JObject::New();
  extra->Set("appId", host->Config->ZyGameAppID);
  extra->Set("pkgType", host->Native ? host->Native->GetPkgType() : std::string());
  extra->Set("udid", host->Native ? host->Native->GetDeviceID() : std::string());
  ZyPlugin::Update::UpdateManager::Ins()->CheckUpdate(host->Config->CheckUpdateURL.value_or(""), extra, this);
}

void ModMenu::OnApplicationPause(bool pauseStatus) {
  // Only a resume counts, and only after one check has passed; until then the check belongs to
  // Start's callback.
  if (!pauseStatus && passUpdateTime != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
  UIMod<ModMenu>::OnDestroy();
  LocalizedDict::UnLoad();
}

void ModMenu::ChangeLanguage(LanguageEnum language) {
  PlayerPrefsAES::SetString("lang", ZyPlugin::Localization::LanguageName(language));
  LocalizedDict::UnLoad();
  Localization::Init(language);
  LoadTexts();
  // Fired last, so that listeners who fetch their texts again find the new tables loaded.
  Localization::OnLanguageChanged.Invoke();
}

void ModMenu::OnPassUpdate() {
  passUpdateTime = UI::TimeUtil::Timestamp();
  // Both tests run in one call: a found patch goes from 1 to 2 and on to the restart at once.
  // Swapping them would put the restart off until the next pass.
  if (hasPatch == 1) hasPatch = 2;
  if (hasPatch == 2) {
    hasPatch = 0;
    if (Client* host = Client::Ins()) host->RestartGame();
  }
}

void ModMenu::OnFindMainUpdate(const std::string&) { ZyPlugin::Update::UpdateManager::Ins()->GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  char sizeText[32];
  std::snprintf(sizeText, sizeof sizeText, "%g", size);
  Engine::Debug::Log("Find patch: " + info + ", " + sizeText);
  // Set before the updater is told to go on, so an OnPassUpdate that follows sees the patch and
  // restarts.
  hasPatch = 1;
  ZyPlugin::Update::UpdateManager::Ins()->GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { Engine::Debug::LogError("热更新出错: " + error); }
