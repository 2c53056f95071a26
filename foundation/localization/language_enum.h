#pragma once
// The app's languages. The numbers are stored in preferences and name nothing else; a language
// is written to preferences and to "language.txt" by its member name ("zh", "en", ...).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZyPlugin::Localization {

enum class LanguageEnum : int32_t {
  unkonwn = 0,  // no language chosen: plain resource paths, en-US numbers
  zh = 1000,
  zht = 1001,   // Traditional Chinese
  en = 2000,
  fr = 3000,
  vi = 4000,
  jp = 5000,
  kr = 6000,
  de = 7000,
  ru = 8000,
  pt = 9000,
  es = 10000,
  it = 20000,
  th = 40000,
  ar = 50000,
  tr = 60000,
  pl = 70000,
};

// Every member in declaration order, unkonwn first.
const std::array<LanguageEnum, 17>& AllLanguages();

// The member name; a number that is no member gives its decimal text.
std::string LanguageName(LanguageEnum lang);
// Exact, case-sensitive member names only.
std::optional<LanguageEnum> ParseLanguageName(std::string_view name);

}  // namespace ZyPlugin::Localization
