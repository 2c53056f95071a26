#include "foundation/localization/language_choice.h"

#include <string>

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

}  // namespace ZyPlugin::Localization
