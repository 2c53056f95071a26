#pragma once
// The two sources of the default language: the build's "language.txt" and the device.
#include <optional>
#include <string_view>

#include "foundation/localization/language_enum.h"

namespace ZyPlugin::Localization {

// The member named by a "language.txt" text: a leading byte-order mark and surrounding white
// space are dropped, then only an exact member name counts.
std::optional<LanguageEnum> LanguageOfFileText(std::string_view text);
// The language of a device language tag ("de", "zh-Hant"); unkonwn for the unsupported ones.
LanguageEnum LanguageOfSystemTag(std::string_view tag);

}  // namespace ZyPlugin::Localization
