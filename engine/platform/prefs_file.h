#pragma once
// Text form of the plain preference store.
//
//   ZYPREFS 1
//   i <key> <int>
//   f <key> <float, shortest round-trip text>
//   s <key> <string>
//   end <number of entries>
//
// Keys and strings are byte strings: '%', space, control bytes and DEL are written as %XX,
// every other byte as itself, so any bytes survive and UTF-8 stays readable. The closing
// "end" line catches a file cut short.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

namespace PrefsFile {

std::string Encode(const PrefMap& prefs);
// Empty when the text is not exactly what Encode writes.
std::optional<PrefMap> Decode(std::string_view text);

}  // namespace PrefsFile
}  // namespace Engine
