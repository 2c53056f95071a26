#pragma once
// Text of the typed encrypted preferences: numbers with a culture's signs, and booleans.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZyPlugin::Security::detail {

struct NumberSigns {
  std::string decimal = ".";
  std::string group = ",";
  std::string negative = "-";
  std::string positive = "+";
  std::string nan = "NaN";
  std::string infinity = "\u221E";
};

std::string FormatInteger(std::int64_t value, const NumberSigns& signs);
// General format: `digits` significant digits, scientific when the exponent is below -4 or
// at least `digits` ("1E+07", "1.5E-05").
std::string FormatGeneral(double value, int digits, const NumberSigns& signs);

// Surrounding white space and a leading sign allowed; out of range fails.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max,
                                         const NumberSigns& signs);
// Also a decimal separator, an exponent and group separators before the decimal separator.
std::optional<double> ParseDouble(std::string_view text, const NumberSigns& signs);
std::optional<float> ParseFloat(std::string_view text, const NumberSigns& signs);

// "True" or "False" in any letter case, surrounding white space ignored.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace ZyPlugin::Security::detail
