/*
 * Runs the main settings dialog: switches, language list, web pages and closing. Enabling it fills
 * the switches and the list from stored values, and a pick in the list travels back through Change
 * to ModMenu, which switches the language. List positions and languages are tied together only by
 * the order in Languages. The web pages go through the client's native module, and closing steps
 * the menu stack back one level.
 */
#include "game/dialogs/dialog_setting_main.h"

#include "client/account_service.h"
#include "client/client.h"
#include "backend/gamecenter/zy_game_center.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/ui/dropdown.h"
#include "foundation/localization/localization.h"
#include "game/dialogs/setting_switch.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogSettingMain, "DialogSettingMain", ZyUI::UIBehaviour) {
  t.Field("dropDownItem", &DialogSettingMain::dropDownItem);
  t.Field("toggleOffVibrator", &DialogSettingMain::toggleOffVibrator);
  t.Field("toggleOnVibrator", &DialogSettingMain::toggleOnVibrator);
  t.Field("toggleOffSound", &DialogSettingMain::toggleOffSound);
  t.Field("toggleOnSound", &DialogSettingMain::toggleOnSound);
  t.Method("OnClose", &DialogSettingMain::OnClose);
  t.Method("OnClickUser", &DialogSettingMain::OnClickUser);
  t.Method("OnClickPrivacyPolicy", &DialogSettingMain::OnClickPrivacyPolicy);
  t.Method("OnClickFeedBack", &DialogSettingMain::OnClickFeedBack);
  t.Method("Change", &DialogSettingMain::Change);
}

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;

namespace {

// The constant exists for its initializer, which registers the close event during static
// initialisation, after the event itself has been constructed.
[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(0, DialogSettingMain::ReverseUIEvent);

// Without a client or its native module the press has no effect.
void OpenPage(const std::string& url) {
  GameClient::Client* host = GameClient::Client::Ins();
  if (host && host->Native) host->Native->OpenNativeView(url);
}

}  // namespace

// The position in this array is the dropdown's value: 0 is zh, 2 is en and 15 is ar. ShowLanguage
// turns a language into a position and Change turns it back, so the dropdown's options must keep
// the same order, and a new language needs its place in both.
const std::array<LanguageEnum, 16>& DialogSettingMain::Languages() {
  static const std::array<LanguageEnum, 16> languages = {
      LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::jp, LanguageEnum::kr, LanguageEnum::de,
      LanguageEnum::fr, LanguageEnum::ru,  LanguageEnum::tr, LanguageEnum::it, LanguageEnum::th, LanguageEnum::es,
      LanguageEnum::pt, LanguageEnum::vi,  LanguageEnum::pl, LanguageEnum::ar};
  return languages;
}

void DialogSettingMain::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Panel", "UI/Dialog_setting_main"});
}

void DialogSettingMain::BackOne() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Back(true);
}

void DialogSettingMain::OnEnable() {
  // Nothing is stored until the player first picks a language; the dropdown then shows the one
  // the app chose at start-up, so that picking any other one is a change.
  LanguageEnum lang = ModMenu::StoredLanguage();
  ShowLanguage(lang != LanguageEnum::unkonwn ? lang : Localization::Language());
  SettingSwitch::ShowStoredSettings(toggleOffVibrator, toggleOnVibrator, toggleOffSound, toggleOnSound);
}

void DialogSettingMain::ShowLanguage(LanguageEnum lang) {
  Engine::Debug::Log(ZyPlugin::Localization::LanguageName(lang));
  const auto& languages = Languages();
  // A language that is not in the array leaves the dropdown as it was. The value is set without a
  // notification, so showing the current language does not pass for a pick by the player.
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i] == lang && dropDownItem) dropDownItem->SetValueWithoutNotify(static_cast<int>(i));
}

void DialogSettingMain::Change() {
  if (!dropDownItem) return;
  int index = dropDownItem->value();
  // Valid values run from 0 to 15; -1 or 16 would read outside the array.
  if (index < 0 || index >= static_cast<int>(Languages().size())) return;
  LanguageEnum lang = Languages()[index];
  ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins();
  // The pick is compared with the language in use, not the stored one, so choosing the current
  // language again changes nothing.
  if (menu && lang != Localization::Language()) menu->ChangeLanguage(lang);
}

void DialogSettingMain::OnClose() {
  ReverseUIEvent.Invoke(closeBack_);
}

// Both legal pages hang off the account service's base address, so they move together when that
// address changes.
std::string DialogSettingMain::OpenServiceURL(const std::string& path) {
  return AccountService::Join(AccountService::BaseURL(), path);
}

void DialogSettingMain::OnClickUser() { OpenPage(OpenServiceURL("ucenter/user/license.html")); }

void DialogSettingMain::OnClickPrivacyPolicy() { OpenPage(OpenServiceURL("ucenter/user/privacy.html")); }

void DialogSettingMain::OnClickFeedBack() {
  // The game-service client builds the address with each query value percent-encoded.
  OpenPage(ZyPlugin::ZyGameCenter::ZyGameCenter::FeedBackURL());
}
