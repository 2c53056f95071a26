#pragma once
// Number text of the model: the general format (7 significant digits for 32-bit floats, 15 for
// 64-bit ones), its JSON form, culture-aware parsing for Opt... and the saturating conversions.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/number_culture.h"

namespace ZyPlugin::Data::Json::NumberText {

// 10^-k as the nearest doubles (not exact), for estimates and bounds.
inline constexpr double kNearPow10Negative[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                                1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// The powers of ten that a double holds exactly.
inline constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};


// General format in the given culture: fixed notation when -5 < exponent < digits, otherwise
// d.dddE+XX; no trailing zeros.
void AppendGeneral(std::string& out, float value, const NumberCulture& culture);
void AppendGeneral(std::string& out, double value, const NumberCulture& culture);
void AppendInteger(std::string& out, int64_t value, const NumberCulture& culture);

// JSON form: the en-US general text when it reads back to the same value, else the fewest digits
// that do, laid out the same way; ".0" is added when it would read as an integer. A value that
// is not finite has no JSON form and is written as null.
void AppendJson(std::string& out, float value);
void AppendJson(std::string& out, double value);
void AppendJson(std::string& out, int64_t value);
void AppendJson(std::string& out, uint64_t value);

// en-US number text as read from JSON ("-1.5e3"): a value too small for the type reads as a signed
// zero; false when the text is malformed or too large for the type.
bool ParseReal(std::string_view text, float& value);
bool ParseReal(std::string_view text, double& value);

// A JSON number as read in one pass: value = digits x 10^exponent, exactly unless a nonzero digit
// beyond the first fifteen significant ones was dropped (`truncated`).
struct Decimal {
  uint64_t digits = 0;
  int64_t exponent = 0;
  bool negative = false;
  bool truncated = false;
  bool decimal = false;         // has a fraction or an exponent
  bool exponent_digits = true;  // false for an exponent sign without digits ("1e+")
};
// Reads -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]*)? from p; its end, or nullptr when the text
// there is not such a number.
const char* ScanNumber(const char* p, const char* end, Decimal& d);
// The float nearest to d, when double arithmetic can tell it exactly; false otherwise.
bool NearestFloat(const Decimal& d, float& value);

// Culture-aware parsing: surrounding white space and a leading sign; floats also take group
// separators, a decimal separator and an exponent. Empty when the text does not parse or is out of range.
std::optional<int32_t> ParseInt(std::string_view text, const NumberCulture& culture);
std::optional<int64_t> ParseLong(std::string_view text, const NumberCulture& culture);
std::optional<float> ParseFloat(std::string_view text, const NumberCulture& culture);
std::optional<double> ParseDouble(std::string_view text, const NumberCulture& culture);
// "true" or "false" in any letter case, with surrounding white space.
std::optional<bool> ParseBool(std::string_view text);

// Float to integer: toward zero, saturating at the target's limits, not-a-number gives 0.
template <class I>
I Truncate(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  if (value <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  return static_cast<I>(value);
}

}  // namespace ZyPlugin::Data::Json::NumberText
