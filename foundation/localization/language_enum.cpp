#include "foundation/localization/language_enum.h"

#include "engine/core/registry.h"

namespace ZyPlugin::Localization {
namespace {

struct Named {
  const char* name;
  LanguageEnum lang;
};

constexpr Named kNames[] = {
    {"unkonwn", LanguageEnum::unkonwn}, {"zh", LanguageEnum::zh}, {"zht", LanguageEnum::zht},
    {"en", LanguageEnum::en},           {"fr", LanguageEnum::fr}, {"vi", LanguageEnum::vi},
    {"jp", LanguageEnum::jp},           {"kr", LanguageEnum::kr}, {"de", LanguageEnum::de},
    {"ru", LanguageEnum::ru},           {"pt", LanguageEnum::pt}, {"es", LanguageEnum::es},
    {"it", LanguageEnum::it},           {"th", LanguageEnum::th}, {"ar", LanguageEnum::ar},
    {"tr", LanguageEnum::tr},           {"pl", LanguageEnum::pl},
};

// Templates name languages by member ("langs": ["zh", "zht"]).
[[maybe_unused]] const bool kEnumRegistered = [] {
  std::vector<std::pair<std::string, int64_t>> names;
  for (const Named& n : kNames) names.emplace_back(n.name, static_cast<int64_t>(n.lang));
  Engine::Detail::SetEnumNames(typeid(LanguageEnum), std::move(names));
  return true;
}();

}  // namespace

const std::array<LanguageEnum, 17>& AllLanguages() {
  static const std::array<LanguageEnum, 17> all = [] {
    std::array<LanguageEnum, 17> a{};
    for (size_t i = 0; i < a.size(); ++i) a[i] = kNames[i].lang;
    return a;
  }();
  return all;
}

std::string LanguageName(LanguageEnum lang) {
  for (const Named& n : kNames)
    if (n.lang == lang) return n.name;
  return std::to_string(static_cast<int32_t>(lang));
}

std::optional<LanguageEnum> ParseLanguageName(std::string_view name) {
  for (const Named& n : kNames)
    if (name == n.name) return n.lang;
  return std::nullopt;
}

}  // namespace ZyPlugin::Localization
