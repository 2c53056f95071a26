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

// General format in the given culture: fixed notation when -5 < exponent < digits, otherwise
// d.dddE+XX; no trailing zeros.
void AppendGeneral(std::string& out, float value, const NumberCulture& culture);
void AppendGeneral(std::string& out, double value, const NumberCulture& culture);
void AppendInteger(std::string& out, int64_t value, const NumberCulture& culture);

// JSON form: the en-US general text, with ".0" added when it would read as an integer; a value
// that is not finite has no JSON form and is written as null.
void AppendJson(std::string& out, float value);
void AppendJson(std::string& out, double value);
void AppendJson(std::string& out, int64_t value);
void AppendJson(std::string& out, uint64_t value);

// en-US number text as read from JSON ("-1.5e3"): a value too small for the type reads as a signed
// zero; false when the text is malformed or too large for the type.
bool ParseReal(std::string_view text, float& value);
bool ParseReal(std::string_view text, double& value);

// Where the parts of a well-formed number end, as offsets into its text: the sign and integer
// digits, then the point and fraction digits (equal to the first when there is no fraction).
struct NumberShape {
  size_t whole_end = 0;
  size_t fraction_end = 0;
};
// The same, for a number whose shape the caller already knows (the lexer found it).
bool ParseReal(std::string_view text, const NumberShape& shape, float& value);

// Length of the run of ASCII digits at the start of [p, end), eight at a time where it is long.
inline size_t DigitRun(const char* p, const char* end) {
  const char* start = p;
  while (end - p >= 8) {
    uint64_t word;
    __builtin_memcpy(&word, p, 8);
    // Every byte is 0x30-0x39: its high nibble is 3 and adding 6 does not carry out of the low one.
    uint64_t not_digits = ((word & 0xF0F0F0F0F0F0F0F0ull) ^ 0x3030303030303030ull) |
                          (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) ^ 0x3030303030303030ull);
    if (not_digits) return p - start + (__builtin_ctzll(not_digits) >> 3);
    p += 8;
  }
  while (p < end && *p >= '0' && *p <= '9') ++p;
  return p - start;
}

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
