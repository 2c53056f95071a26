#include "foundation/json/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace ZyPlugin::Data::Json::NumberText {
namespace {

// A value rounded to a number of significant digits: digits without trailing zeros and the
// decimal exponent of the first one.
struct Rounded {
  char digits[24];
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

void StripZeros(Rounded& r) {
  while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
}

// Exact rounding (ties to even) through the library's fixed-precision conversion.
Rounded RoundExact(double value, int precision) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  Rounded r;
  const char* p = buf;
  if (*p == '-') {
    r.negative = true;
    ++p;
  }
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') r.digits[r.count++] = *p;
  }
  std::from_chars(p + 1 + (p[1] == '+'), res.ptr, r.exponent);
  StripZeros(r);
  return r;
}

// Seven digits by one double multiplication; a float is exact in a double and the product's
// error stays far below the rounding step, so only near-ties need the exact path.
bool RoundFloatFast(float value, Rounded& r) {
  double a = std::fabs(static_cast<double>(value));
  int e2 = std::ilogb(a);
  int k = static_cast<int>(std::floor(e2 * 0.30102999566398120));
  for (int attempt = 0; attempt < 3; ++attempt) {
    int s = 6 - k;
    if (s > 22 || s < -22) return false;
    double p = s >= 0 ? a * kPow10[s] : a / kPow10[-s];
    double whole = std::floor(p);
    double frac = p - whole;
    if (std::fabs(frac - 0.5) < 1e-7) return false;
    uint32_t d = static_cast<uint32_t>(whole) + (frac > 0.5 ? 1 : 0);
    if (d >= 10000000) {
      ++k;
      continue;
    }
    if (d < 1000000) {
      --k;
      continue;
    }
    r.negative = std::signbit(value);
    r.exponent = k;
    r.count = 7;
    for (int i = 6; i >= 0; --i, d /= 10) r.digits[i] = static_cast<char>('0' + d % 10);
    StripZeros(r);
    return true;
  }
  return false;
}

Rounded RoundFloat(float value) {
  Rounded r;
  if (value != 0 && RoundFloatFast(value, r)) return r;
  return RoundExact(value, 7);
}

// Lays out rounded digits in the general format; returns whether the text shows a fraction or an exponent.
bool AppendRounded(std::string& out, const Rounded& r, int precision, const NumberCulture& c) {
  if (r.negative) out += c.NegativeSign;
  const char* d = r.digits;
  int x = r.exponent;
  if (x > -5 && x < precision) {
    if (x >= 0) {
      int whole = x + 1;
      if (r.count <= whole) {
        out.append(d, r.count);
        out.append(whole - r.count, '0');
        return false;
      }
      out.append(d, whole);
      out += c.DecimalSeparator;
      out.append(d + whole, r.count - whole);
    } else {
      out += '0';
      out += c.DecimalSeparator;
      out.append(-x - 1, '0');
      out.append(d, r.count);
    }
    return true;
  }
  out += d[0];
  if (r.count > 1) {
    out += c.DecimalSeparator;
    out.append(d + 1, r.count - 1);
  }
  out += 'E';
  out += x < 0 ? c.NegativeSign : c.PositiveSign;
  int ax = x < 0 ? -x : x;
  if (ax < 10) out += '0';
  char buf[8];
  auto res = std::to_chars(buf, buf + sizeof buf, ax);
  out.append(buf, res.ptr);
  return true;
}

bool AppendNonFinite(std::string& out, double value) {
  if (std::isfinite(value)) return false;
  out += std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
  return true;
}

}  // namespace

void AppendGeneral(std::string& out, float value, const NumberCulture& culture) {
  if (!AppendNonFinite(out, value)) AppendRounded(out, RoundFloat(value), 7, culture);
}

void AppendGeneral(std::string& out, double value, const NumberCulture& culture) {
  if (!AppendNonFinite(out, value)) AppendRounded(out, RoundExact(value, 15), 15, culture);
}

void AppendInteger(std::string& out, int64_t value, const NumberCulture& culture) {
  if (value < 0) out += culture.NegativeSign;
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  out.append(buf, res.ptr);
}

void AppendJson(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
  } else if (!AppendRounded(out, RoundFloat(value), 7, NumberCulture::EnUS())) {
    out += ".0";
  }
}

void AppendJson(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
  } else if (!AppendRounded(out, RoundExact(value, 15), 15, NumberCulture::EnUS())) {
    out += ".0";
  }
}

void AppendJson(std::string& out, int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

void AppendJson(std::string& out, uint64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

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

// Digits of a decimal number: value = digits x 10^exponent, exactly unless a nonzero digit beyond
// the first fifteen significant ones was dropped.
struct Decimal {
  uint64_t digits = 0;
  int64_t exponent = 0;
  bool negative = false;
  bool truncated = false;
};

static_assert(std::endian::native == std::endian::little, "digit words are read little-endian");

uint64_t EightDigits(uint64_t word) {
  // Pairs, then fours, then the whole: each step joins neighbouring groups.
  word -= 0x3030303030303030ull;
  word = word * 10 + (word >> 8);
  return (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >> 32;
}

constexpr uint64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Adds up to `room` digits of [p, end) to d.digits; returns how many it took. A short tail is read
// as the last eight bytes before its end, the bytes ahead of it counted as zeros, when the text
// reaches back that far.
size_t TakeDigits(Decimal& d, const char* text, const char* p, const char* end, size_t room) {
  size_t taken = std::min<size_t>(room, end - p);
  size_t i = 0;
  for (; i + 8 <= taken; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    d.digits = d.digits * 100000000 + EightDigits(word);
  }
  size_t tail = taken - i;
  if (tail > 1 && static_cast<size_t>(p - text) + taken >= 8) {
    uint64_t word;
    std::memcpy(&word, p + taken - 8, 8);
    uint64_t ahead = (1ull << (8 * (8 - tail))) - 1;
    word = (word & ~ahead) | (0x3030303030303030ull & ahead);
    d.digits = d.digits * kPow10Int[tail] + EightDigits(word);
    return taken;
  }
  for (; i < taken; ++i) d.digits = d.digits * 10 + (p[i] - '0');
  return taken;
}

bool AnyNonZero(const char* p, const char* end) {
  for (; p < end; ++p) {
    if (*p != '0') return true;
  }
  return false;
}

NumberShape ShapeOf(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* p = begin + (!text.empty() && text[0] == '-');
  p += DigitRun(p, end);
  NumberShape shape;
  shape.whole_end = p - begin;
  if (p < end && *p == '.') p += 1 + DigitRun(p + 1, end);
  shape.fraction_end = p - begin;
  return shape;
}

// Reads [-]digits[.digits][(e|E)[+|-]digits], the form the reader and the culture parsers hand over.
Decimal ReadDecimal(std::string_view text, const NumberShape& shape) {
  Decimal d;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* whole = begin;
  if (whole < end && *whole == '-') {
    d.negative = true;
    ++whole;
  }
  const char* whole_end = begin + shape.whole_end;
  const char* fraction_end = begin + shape.fraction_end;
  const char* fraction = whole_end < fraction_end ? whole_end + 1 : fraction_end;
  // Leading zeros carry no digits; the first fifteen significant ones are kept.
  while (whole < whole_end && *whole == '0') ++whole;
  const char* fraction_start = fraction;
  if (whole == whole_end) {
    while (fraction < fraction_end && *fraction == '0') ++fraction;
  }
  size_t kept = TakeDigits(d, begin, whole, whole_end, 15);
  d.exponent = (whole_end - whole) - static_cast<int64_t>(kept) - (fraction - fraction_start);
  d.truncated = AnyNonZero(whole + kept, whole_end);
  size_t kept_fraction = TakeDigits(d, begin, fraction, fraction_end, 15 - kept);
  d.exponent -= static_cast<int64_t>(kept_fraction);
  d.truncated |= AnyNonZero(fraction + kept_fraction, fraction_end);
  const char* p = fraction_end;
  if (p < end && (*p == 'e' || *p == 'E')) {
    bool negative = ++p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int64_t e = 0;
    for (; p < end; ++p) e = std::min<int64_t>(e * 10 + (*p - '0'), 100000);
    d.exponent += negative ? -e : e;
  }
  return d;
}

// Whether a double lies exactly halfway between two floats (rounding it again could then go the
// wrong way).
bool IsFloatMidpoint(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  return (bits & ((1ull << 29) - 1)) == (1ull << 28);
}

// The float nearest to the text, found with double arithmetic where that is exact enough: the
// value (or both ends of the interval it lies in, when digits were dropped) as a correctly
// rounded double, rounded on to float. False when this cannot decide.
bool FastFloat(std::string_view text, const NumberShape& shape, float& value) {
  Decimal d = ReadDecimal(text, shape);
  if (d.digits == 0) {
    if (d.truncated) return false;
    value = d.negative ? -0.0f : 0.0f;
    return true;
  }
  if (d.exponent < -22 || d.exponent > 22) return false;
  auto scaled = [&](uint64_t digits) {
    double x = static_cast<double>(digits);
    return d.exponent >= 0 ? x * kPow10[d.exponent] : x / kPow10[-d.exponent];
  };
  double low = scaled(d.digits);
  // Far inside the range of normal floats, so the float rounding below is the ordinary one.
  if (!(low > 0x1p-120 && low < 0x1p120)) return false;
  if (IsFloatMidpoint(low)) return false;
  float result = static_cast<float>(low);
  if (d.truncated) {
    double high = scaled(d.digits + 1);
    if (IsFloatMidpoint(high) || static_cast<float>(high) != result) return false;
  }
  value = d.negative ? -result : result;
  return true;
}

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

bool ParseReal(std::string_view text, const NumberShape& shape, float& value) {
  return FastFloat(text, shape, value) || ParseRealImpl(text, value);
}

bool ParseReal(std::string_view text, float& value) { return ParseReal(text, ShapeOf(text), value); }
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
