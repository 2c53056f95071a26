#pragma once
// The app's current language, the culture that goes with it and the resource folder of its
// assets. The menu shell chooses the language; this only keeps it.
//   Localization::Init(Localization::SystemLang());
//   Localization::ConvertAssetPath("UI/Panel");      // "de/UI/Panel"
//   Localization::OnLanguageChanged.Add([] { ... });  // raised by the menu shell after a switch
#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "foundation/localization/culture_info.h"
#include "foundation/localization/language_enum.h"

namespace ZyPlugin::Localization {

using LanguageChange = std::function<void()>;

class Localization {
 public:
  // Language to culture, the sixteen languages (none for unkonwn).
  static const std::map<LanguageEnum, CultureInfo>& CultureInfos();
  // Language to resource folder: the member name and "/", "" for unkonwn.
  static const std::map<LanguageEnum, std::string>& LanguagePath();

  static LanguageEnum Language();
  // Logs the switch, stores the language and makes its culture (en-US without one) the
  // process culture. Raises nothing.
  static void SetLanguage(LanguageEnum lang);
  static void Init(LanguageEnum lang) { SetLanguage(lang); }

  // "language.txt" of the streaming assets when it names a language, else the device's.
  static LanguageEnum SystemLang();

  static std::string CurrentPath();
  static std::string ConvertAssetPath(const std::string& path) { return CurrentPath() + path; }

  static inline Engine::Event<> OnLanguageChanged;
};

}  // namespace ZyPlugin::Localization
