/*
 * Keeps one process-wide current language and derives from it the culture used for formatting
 * numbers and the folder prefix put before asset paths. SetLanguage writes both the language and
 * the culture, while the path is not stored but looked up from the language at each call. Both
 * lookup maps are built on first use from AllLanguages and stay constant afterwards.
 */
#include "foundation/localization/localization.h"

#include "engine/core/debug.h"
#include "engine/core/reset.h"

namespace ZyPlugin::Localization {
namespace {

// A function-local static is built at its first use, so this can be called even while other static
// objects are still being initialized.
LanguageEnum& Current() {
  static LanguageEnum current = LanguageEnum::unkonwn;
  return current;
}

// An engine reset starts the app afresh: no language, en-US numbers.
[[maybe_unused]] const bool kResetRegistered = [] {
  Engine::AddResetHandler([] {
    Current() = LanguageEnum::unkonwn;
    CultureInfo::SetCurrentCulture(CultureInfo::EnUS());
  });
  return true;
}();

// Null means that the language has no culture, which is how unkonwn stays out of CultureInfos.
const char* CultureNameOf(LanguageEnum lang) {
  switch (lang) {
    case LanguageEnum::zh: return "zh-CN";
    case LanguageEnum::zht: return "zh-TW";
    case LanguageEnum::en: return "en-US";
    case LanguageEnum::fr: return "fr-FR";
    case LanguageEnum::vi: return "vi-VN";
    case LanguageEnum::jp: return "ja-JP";
    case LanguageEnum::kr: return "ko-KR";
    case LanguageEnum::de: return "de-DE";
    case LanguageEnum::ru: return "ru-RU";
    case LanguageEnum::pt: return "pt-PT";
    case LanguageEnum::es: return "es-ES";
    case LanguageEnum::it: return "it-IT";
    case LanguageEnum::th: return "th-TH";
    case LanguageEnum::ar: return "ar-SA";
    case LanguageEnum::tr: return "tr-TR";
    case LanguageEnum::pl: return "pl-PL";
    case LanguageEnum::unkonwn: break;
  }
  return nullptr;
}

}  // namespace

const std::map<LanguageEnum, CultureInfo>& Localization::CultureInfos() {
  static const std::map<LanguageEnum, CultureInfo> infos = [] {
    std::map<LanguageEnum, CultureInfo> m;
    for (LanguageEnum lang : AllLanguages())
      if (const char* name = CultureNameOf(lang)) m.emplace(lang, *CultureInfo::Find(name));
    return m;
  }();
  return infos;
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
  static const std::map<LanguageEnum, std::string> paths = [] {
    std::map<LanguageEnum, std::string> m;
    for (LanguageEnum lang : AllLanguages())
      m.emplace(lang, lang == LanguageEnum::unkonwn ? "" : LanguageName(lang) + "/");
    return m;
  }();
  return paths;
}

LanguageEnum Localization::Language() { return Current(); }

void Localization::SetLanguage(LanguageEnum lang) {
  Engine::Debug::Log("设置语言:" + LanguageName(lang));
  Current() = lang;
  // unkonwn has no entry, so choosing it goes back to en-US instead of keeping the culture of the
  // language before.
  auto it = CultureInfos().find(lang);
  CultureInfo::SetCurrentCulture(it != CultureInfos().end() ? it->second : CultureInfo::EnUS());
}

std::string Localization::CurrentPath() {
  auto it = LanguagePath().find(Current());
  // A number outside the enum has no entry and gives the plain path, as unkonwn does.
  return it != LanguagePath().end() ? it->second : "";
}

}  // namespace ZyPlugin::Localization
