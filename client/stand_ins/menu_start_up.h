#pragma once
// MenuStartUp: the start-up steps of the menu shell that exist so far, on the scene "Menu":
// the language from the encrypted preference "lang" (else the device language when supported,
// else English), the three text tables, the client host and its Init. The menu shell of the game
// layer replaces it, and BuildMenuScene with it.
#include "engine/core/component.h"
#include "foundation/localization/language_enum.h"

namespace GameClient {

class MenuStartUp : public Engine::Behaviour {
 public:
  // The stored language name, ignoring case; unkonwn when absent or not a language.
  static ZyPlugin::Localization::LanguageEnum StoredLanguage();
  static ZyPlugin::Localization::LanguageEnum ChooseLanguage();

 protected:
  void Start() override;
  // The text table is filled again by the next start.
  void OnDestroy() override;
};

// The scene "Menu": the start-up object and the scene's Utility.
void BuildMenuScene();

}  // namespace GameClient
