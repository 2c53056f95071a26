#include "foundation/localization/language_choice.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/platform/system_info.h"
#include "foundation/localization/localization.h"
#include "foundation/resources/u_resources.h"

namespace ZyPlugin::Localization {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<LanguageEnum> LanguageOfFileText(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  return ParseLanguageName(Trim(text));
}

LanguageEnum LanguageOfSystemTag(std::string_view tag) {
  struct Entry {
    std::string_view tag;
    LanguageEnum lang;
  };
  static constexpr Entry kTags[] = {
      {"ar", LanguageEnum::ar}, {"zh", LanguageEnum::zh}, {"zh-Hans", LanguageEnum::zh},
      {"zh-Hant", LanguageEnum::zht}, {"en", LanguageEnum::en}, {"fr", LanguageEnum::fr},
      {"de", LanguageEnum::de}, {"it", LanguageEnum::it}, {"ja", LanguageEnum::jp},
      {"ko", LanguageEnum::kr}, {"pl", LanguageEnum::pl}, {"pt", LanguageEnum::pt},
      {"ru", LanguageEnum::ru}, {"es", LanguageEnum::es}, {"th", LanguageEnum::th},
      {"tr", LanguageEnum::tr}, {"vi", LanguageEnum::vi},
  };
  for (const Entry& e : kTags)
    if (e.tag == tag) return e.lang;
  return LanguageEnum::unkonwn;
}

LanguageEnum Localization::SystemLang() {
  auto file = Update::UResources::LoadStreamingAsset("language.txt");
  if (file->error().empty()) {
    if (auto lang = LanguageOfFileText(file->text())) {
      Engine::Debug::Log("使用StreamingAsset中的语言:" + LanguageName(*lang) + " => " + LanguageName(*lang));
      return *lang;
    }
    Engine::Debug::LogError("StreamingAsset中的语言无法识别:\"" + file->text() + "\"");
  }
  std::string tag = Engine::SystemInfo::systemLanguage();
  LanguageEnum lang = LanguageOfSystemTag(tag);
  Engine::Debug::Log("没有找到StreamingAsset中的语言,使用系统语言:" + tag + " => " + LanguageName(lang));
  return lang;
}

}  // namespace ZyPlugin::Localization
