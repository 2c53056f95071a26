/*
 * Brings up the menu: chooses a language, loads the texts for it, then creates and starts the
 * client. The component's start does this in a fixed order, and its destruction unloads the
 * localized dictionary. BuildMenuScene creates the objects that set it off.
 */
#include "client/stand_ins/menu_start_up.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "client/client.h"
#include "client/l_string.h"
#include "client/utility.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"

namespace GameClient {
namespace {

using ZyPlugin::Localization::LanguageEnum;

// The unsigned char parameter matters, as tolower is undefined for negative char values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Names are compared without regard to case; an empty or unmatched entry gives unkonwn.
LanguageEnum MenuStartUp::StoredLanguage() {
  std::string stored = Lower(ZyPlugin::Security::PlayerPrefsAES::GetString("lang", ""));
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages())
    if (!stored.empty() && Lower(ZyPlugin::Localization::LanguageName(lang)) == stored) return lang;
  return LanguageEnum::unkonwn;
}

// The stored choice wins over the system language, and English is the last resort.
LanguageEnum MenuStartUp::ChooseLanguage() {
  LanguageEnum lang = StoredLanguage();
  if (lang != LanguageEnum::unkonwn) return lang;
  lang = ZyPlugin::Localization::Localization::SystemLang();
  return lang != LanguageEnum::unkonwn ? lang : LanguageEnum::en;
}

void MenuStartUp::Start() {
  // Comes first so that the language is set before texts are loaded and the client starts.
  ZyPlugin::Localization::Localization::Init(ChooseLanguage());
  LString::Load_ZorvText();
  LString::Load_ScriptText();
  LString::Load_UIPrefabText();
  Client::Create();
  Client::Ins()->Init(nullptr);
}

void MenuStartUp::OnDestroy() { LocalizedDict::UnLoad(); }

void BuildMenuScene() {
  Engine::GameObject::Create("Menu")->AddComponent<MenuStartUp>();
  Engine::GameObject::Create("Utility")->AddComponent<Utility>();
}

}  // namespace GameClient

ENGINE_REGISTER(GameClient::MenuStartUp, "MenuStartUp", Engine::Behaviour) {}
