// Reading numbers: JSON number text in one pass, the nearest float, and the culture-aware forms of Opt...
#include "foundation/json/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace ZyPlugin::Data::Json::NumberText {
namespace {

bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool Eat(std::string_view& s, const std::string& token) {
  if (token.empty() || !s.starts_with(token)) return false;
  s.remove_prefix(token.size());
  return true;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads [sign]digits into an en-US form ("-123"); false when the text is not an integer.
bool NormalizeInteger(std::string_view s, const NumberCulture& c, std::string& norm) {
  s = Trim(s);
  if (Eat(s, c.NegativeSign)) {
    norm += '-';
  } else {
    Eat(s, c.PositiveSign);
  }
  if (s.empty()) return false;
  for (char ch : s) {
    if (!IsDigit(ch)) return false;
  }
  norm.append(s);
  return true;
}

void EatDigits(std::string_view& s, std::string& norm, int& digits) {
  while (!s.empty() && IsDigit(s.front())) {
    norm += s.front();
    s.remove_prefix(1);
    ++digits;
  }
}

// Reads [sign]digits-with-groups[.digits][e[sign]digits] into an en-US form.
bool NormalizeFloat(std::string_view s, const NumberCulture& c, std::string& norm) {
  s = Trim(s);
  if (Eat(s, c.NegativeSign)) {
    norm += '-';
  } else {
    Eat(s, c.PositiveSign);
  }
  int digits = 0;
  for (;;) {
    EatDigits(s, norm, digits);
    if (digits == 0 || s.starts_with(c.DecimalSeparator) || !Eat(s, c.GroupSeparator)) break;
  }
  if (Eat(s, c.DecimalSeparator)) {
    norm += '.';
    EatDigits(s, norm, digits);
  }
  if (digits == 0) return false;
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    s.remove_prefix(1);
    norm += 'e';
    if (Eat(s, c.NegativeSign)) {
      norm += '-';
    } else {
      Eat(s, c.PositiveSign);
    }
    int exp_digits = 0;
    EatDigits(s, norm, exp_digits);
    if (exp_digits == 0) return false;
  }
  return s.empty();
}

template <class T>
std::optional<T> FromChars(const std::string& norm) {
  T value{};
  auto res = std::from_chars(norm.data(), norm.data() + norm.size(), value);
  if (res.ec != std::errc() || res.ptr != norm.data() + norm.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> RealFromChars(const std::string& norm) {
  T value{};
  if (!ParseReal(norm, value)) return std::nullopt;
  return value;
}

// Whether the first significant digit of a well-formed number lies right of the decimal point.
bool BelowOne(std::string_view text) {
  long exponent = 0;
  bool seen_point = false, seen_digit = false;
  size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    char ch = text[i];
    if (ch == '.') {
      seen_point = true;
    } else if (IsDigit(ch)) {
      if (ch != '0' && !seen_digit) seen_digit = true;
      if (seen_digit && !seen_point) ++exponent;
      if (!seen_digit && seen_point) --exponent;
    }
  }
  if (i < text.size()) {
    bool negative = i + 1 < text.size() && text[i + 1] == '-';
    long e = 0;
    for (++i; i < text.size(); ++i) {
      if (IsDigit(text[i]) && e < 100000) e = e * 10 + (text[i] - '0');
    }
    exponent += negative ? -e : e;
  }
  return exponent <= 0;
}


static_assert(std::endian::native == std::endian::little, "digit words are read little-endian");

uint64_t EightDigits(uint64_t word) {
  // Pairs, then fours, then the whole: each step joins neighbouring groups.
  word -= 0x3030303030303030ull;
  word = word * 10 + (word >> 8);
  return (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >> 32;
}

// How many of the eight bytes of word (first byte lowest) are digits before the first that is not.
int LeadingDigits(uint64_t word) {
  uint64_t not_digits = ((word & 0xF0F0F0F0F0F0F0F0ull) ^ 0x3030303030303030ull) |
                        (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) ^ 0x3030303030303030ull);
  return not_digits ? __builtin_ctzll(not_digits) >> 3 : 8;
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

constexpr uint64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Adds the digits of [p, end) up to the first non-digit: the first fifteen significant ones to
// d.digits, the rest only to `dropped` (and d.truncated). Returns the end of the run. Digits are
// taken eight bytes at a time where the text has that many left.
[[gnu::always_inline]] inline const char* TakeDigits(const char* p, const char* end, Decimal& d, int& kept,
                                                    int64_t& dropped) {
  if (kept == 0) {
    while (p < end && *p == '0') ++p;
  }
  while (kept < 15 && end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    int take = std::min(LeadingDigits(word), 15 - kept);
    if (take == 0) break;
    // The digits taken become the last of eight, behind zeros.
    if (take < 8) word = (word << (8 * (8 - take))) | (0x3030303030303030ull >> (8 * take));
    d.digits = d.digits * kPow10Int[take] + EightDigits(word);
    kept += take;
    p += take;
    if (take < 8) break;  // the run or the room ended inside these eight
  }
  for (; kept < 15 && p < end && IsDigitChar(*p); ++p, ++kept) d.digits = d.digits * 10 + (*p - '0');
  const char* rest = p;
  for (; p < end && IsDigitChar(*p); ++p) d.truncated |= *p != '0';
  dropped += p - rest;
  return p;
}

}  // namespace

const char* ScanNumber(const char* p, const char* end, Decimal& d) {
  d = Decimal();
  if (p < end && *p == '-') {
    d.negative = true;
    ++p;
  }
  if (p == end || !IsDigitChar(*p)) return nullptr;
  int kept = 0;
  int64_t dropped = 0;
  if (*p == '0') {
    ++p;
  } else {
    p = TakeDigits(p, end, d, kept, dropped);
  }
  d.exponent = dropped;
  if (p < end && *p == '.') {
    d.decimal = true;
    if (++p == end || !IsDigitChar(*p)) return nullptr;
    // Fraction digits count against the exponent, kept or not; leading zeros keep nothing.
    const char* start = p;
    int64_t dropped_fraction = 0;
    p = TakeDigits(p, end, d, kept, dropped_fraction);
    d.exponent -= (p - start) - dropped_fraction;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    d.decimal = true;
    if (++p == end) return nullptr;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') {
      ++p;
    } else if (!IsDigitChar(*p)) {
      return nullptr;
    }
    const char* digits = p;
    int64_t e = 0;
    for (; p < end && IsDigitChar(*p); ++p) e = std::min<int64_t>(e * 10 + (*p - '0'), 100000);
    d.exponent_digits = p > digits;
    d.exponent += negative ? -e : e;
  }
  return p;
}

// The value, or the interval of width 10^exponent it lies in when digits were dropped, is put
// between two doubles below and above it: its scaled digits (within a few units in the last place,
// being a product of two rounded values) widened by a slack that covers that error several times.
// When both round to the same float, every value between does.
bool NearestFloat(const Decimal& d, float& value) {
  if (d.digits == 0) {
    if (d.truncated) return false;
    value = d.negative ? -0.0f : 0.0f;
    return true;
  }
  if (d.exponent < -22 || d.exponent > 22) return false;
  double scale = d.exponent >= 0 ? kExactPow10[d.exponent] : kNearPow10Negative[-d.exponent];
  double low = static_cast<double>(d.digits) * scale;
  // Far inside the range of normal floats, so the float rounding below is the ordinary one.
  if (!(low > 0x1p-120 && low < 0x1p120)) return false;
  double slack = low * 0x1p-48;
  double width = d.truncated ? scale * 1.01 : 0.0;
  float result = static_cast<float>(low - slack);
  if (static_cast<float>(low + width + slack) != result) return false;
  value = d.negative ? -result : result;
  return true;
}

namespace {

template <class T>
bool ParseRealImpl(std::string_view text, T& value) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ptr != text.data() + text.size()) return false;
  if (res.ec == std::errc()) return true;
  if (res.ec != std::errc::result_out_of_range || !BelowOne(text)) return false;
  value = text.starts_with('-') ? -T(0) : T(0);
  return true;
}

}  // namespace

bool ParseReal(std::string_view text, float& value) {
  Decimal d;
  const char* end = text.data() + text.size();
  if (ScanNumber(text.data(), end, d) == end && NearestFloat(d, value)) return true;
  return ParseRealImpl(text, value);
}
bool ParseReal(std::string_view text, double& value) { return ParseRealImpl(text, value); }

std::optional<int32_t> ParseInt(std::string_view text, const NumberCulture& culture) {
  std::string norm;
  if (!NormalizeInteger(text, culture, norm)) return std::nullopt;
  return FromChars<int32_t>(norm);
}

std::optional<int64_t> ParseLong(std::string_view text, const NumberCulture& culture) {
  std::string norm;
  if (!NormalizeInteger(text, culture, norm)) return std::nullopt;
  return FromChars<int64_t>(norm);
}

std::optional<float> ParseFloat(std::string_view text, const NumberCulture& culture) {
  std::string norm;
  if (!NormalizeFloat(text, culture, norm)) return std::nullopt;
  return RealFromChars<float>(norm);
}

std::optional<double> ParseDouble(std::string_view text, const NumberCulture& culture) {
  std::string norm;
  if (!NormalizeFloat(text, culture, norm)) return std::nullopt;
  return RealFromChars<double>(norm);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  auto equals = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      if ((text[i] | 0x20) != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

}  // namespace ZyPlugin::Data::Json::NumberText
