#pragma once
// The process culture's number symbols. Opt... parsing of text nodes and ToString() of number
// nodes follow it; JSON text itself is always read and written with en-US numbers.
#include <string>

namespace ZyPlugin::Data::Json {

struct NumberCulture {
  std::string DecimalSeparator = ".";
  std::string GroupSeparator = ",";
  std::string NegativeSign = "-";
  std::string PositiveSign = "+";

  static const NumberCulture& EnUS();
  // Main thread only, like the rest of the model; localization sets it when the language changes.
  static const NumberCulture& Current();
  static void SetCurrent(NumberCulture culture);
};

}  // namespace ZyPlugin::Data::Json
