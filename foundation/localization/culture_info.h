#pragma once
// The cultures of the app's languages: how each writes and reads numbers. A table of our own
// for exactly these cultures, so the machine's installed locales change nothing.
//   const CultureInfo* de = CultureInfo::Find("de-DE");   // "," decimal, "." group
//   CultureInfo::SetCurrentCulture(*de);   // JSON Opt... parsing and number ToString() follow it
#include <string>
#include <string_view>

#include "foundation/json/number_culture.h"

namespace ZyPlugin::Localization {

struct CultureInfo {
  std::string Name;  // "de-DE"
  // Separators and signs of the general number format ("G": fixed notation for moderate
  // exponents, else d.dddE+XX, Latin digits, no grouping when written).
  Data::Json::NumberCulture NumberFormat;

  // en-US, also the culture of a language that has none.
  static const CultureInfo& EnUS();
  // The sixteen cultures of the languages and en-US; null for any other name.
  static const CultureInfo* Find(std::string_view name);

  // The process culture (main thread only): what numbers turn into text and are parsed by.
  static const CultureInfo& CurrentCulture();
  // Also installs the number format into the JSON model.
  static void SetCurrentCulture(const CultureInfo& culture);
};

}  // namespace ZyPlugin::Localization
