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
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

namespace PrefsFile {

std::string Encode(const PrefMap& prefs);

// What a read kept, and what it found wrong in the text: one note per fault, naming the line
// and the key but never a value. No notes means the text is exactly what Encode writes.
struct Decoded {
  PrefMap prefs;
  std::vector<std::string> faults;
};
// Keeps every good entry of a damaged text; of a repeated key, the last.
Decoded Decode(std::string_view text);

}  // namespace PrefsFile
}  // namespace Engine
