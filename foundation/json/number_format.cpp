// Writing numbers: the general format in a culture, and the JSON form.
#include "foundation/json/number_text.h"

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


void StripZeros(Rounded& r) {
  while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
}

// The digits and exponent of the library's scientific text ("-1.25e+03").
Rounded FromScientific(const char* p, const char* end) {
  Rounded r;
  if (*p == '-') {
    r.negative = true;
    ++p;
  }
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') r.digits[r.count++] = *p;
  }
  std::from_chars(p + 1 + (p[1] == '+'), end, r.exponent);
  StripZeros(r);
  return r;
}

// Exact rounding (ties to even) through the library's fixed-precision conversion.
Rounded RoundExact(double value, int precision) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  return FromScientific(buf, res.ptr);
}

// The fewest digits that read back to the same value, the nearest of them when several do.
template <class T>
Rounded RoundShortest(T value) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  return FromScientific(buf, res.ptr);
}

bool SameDigits(const Rounded& a, const Rounded& b) {
  return a.count == b.count && a.exponent == b.exponent && std::memcmp(a.digits, b.digits, a.count) == 0;
}

template <class T>
bool ReadsBack(const Rounded& r, T value) {
  char buf[40];
  char* p = buf;
  if (r.negative) *p++ = '-';
  std::memcpy(p, r.digits, r.count);
  p += r.count;
  *p++ = 'e';
  p = std::to_chars(p, buf + sizeof buf, r.exponent - (r.count - 1)).ptr;
  T back{};
  auto res = std::from_chars(buf, p, back);
  return res.ec == std::errc() && back == value;
}

constexpr uint64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// A float's magnitude times 10^shift, rounded to an integer of `precision` digits; `distance` is
// how far the rounding moved it, in the same units.
struct Scaled {
  uint64_t digits = 0;
  int exponent = 0;  // decimal exponent of the first digit
  int shift = 0;
  double distance = 0;
};

// One or two double multiplications: a float is exact in a double and the product's error (a few
// units in the 53rd bit, under 3e-7 at nine digits) stays far below the rounding step, so only
// values within `slack` of a tie need the exact path.
// `k` is the first guess at the exponent, and the exponent found.
[[gnu::always_inline]] inline bool ScaleFloat(double magnitude, int& k, int precision, double slack, Scaled& out) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    int s = precision - 1 - k;
    if (s > 22 || s < -22) return false;
    double p = s >= 0 ? magnitude * kExactPow10[s] : magnitude * kNearPow10Negative[-s];
    int64_t whole = static_cast<int64_t>(p);  // below 10^10: the signed conversion is one instruction
    double frac = p - static_cast<double>(whole);
    if (frac > 0.5 - slack && frac < 0.5 + slack) return false;
    uint64_t d = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
    if (d >= kPow10Int[precision]) {
      ++k;
      continue;
    }
    if (d < kPow10Int[precision - 1]) {
      --k;
      continue;
    }
    out = {d, k, s, frac > 0.5 ? 1 - frac : frac};
    return true;
  }
  return false;
}

void SetDigits(Rounded& r, const Scaled& scaled, int precision, bool negative) {
  r.negative = negative;
  r.exponent = scaled.exponent;
  r.count = precision;
  uint64_t d = scaled.digits;
  for (int i = precision - 1; i >= 0; --i, d /= 10) r.digits[i] = static_cast<char>('0' + d % 10);
  StripZeros(r);
}

int FirstGuess(int biased) { return ((biased - 127) * 1233) >> 12; }  // floor(log2 * log10(2)), give or take one

// Subnormal, infinite, not a number (and zero) have no fast path.
bool NormalFloat(float value, uint32_t& bits, int& biased) {
  std::memcpy(&bits, &value, 4);
  biased = static_cast<int>(bits >> 23 & 0xFF);
  return biased != 0 && biased != 0xFF;
}

bool RoundFloatFast(float value, Rounded& r) {
  uint32_t bits;
  int biased;
  Scaled scaled;
  if (!NormalFloat(value, bits, biased)) return false;
  int k = FirstGuess(biased);
  if (!ScaleFloat(std::fabs(static_cast<double>(value)), k, 7, 1e-7, scaled)) return false;
  SetDigits(r, scaled, 7, bits >> 31);
  return true;
}

Rounded RoundFloat(float value) {
  Rounded r;
  if (value != 0 && RoundFloatFast(value, r)) return r;
  return RoundExact(value, 7);
}

// Seven digits when they read back, else the nearest eight or nine that do: a decimal reads back
// when it lies within half an ulp of the value. Off a power of two that interval is symmetric, so
// when the nearest n-digit text is outside it every n-digit text is: this finds the shortest.
bool RoundFloatJsonFast(float value, Rounded& r) {
  uint32_t bits;
  int biased;
  if (!NormalFloat(value, bits, biased) || (bits & 0x7FFFFF) == 0) return false;
  double magnitude = std::fabs(static_cast<double>(value));
  uint64_t halfUlpBits = static_cast<uint64_t>(biased - 127 - 24 + 1023) << 52;
  double halfUlp;
  std::memcpy(&halfUlp, &halfUlpBits, 8);
  int k = FirstGuess(biased);
#pragma GCC unroll 3
  for (int precision = 7; precision <= 9; ++precision) {
    Scaled scaled;
    if (!ScaleFloat(magnitude, k, precision, precision == 7 ? 1e-7 : 1e-6, scaled)) return false;
    int s = scaled.shift;
    double reach = s >= 0 ? halfUlp * kExactPow10[s] : halfUlp * kNearPow10Negative[-s];
    if (scaled.distance < reach - 1e-6) {
      SetDigits(r, scaled, precision, bits >> 31);
      return true;
    }
    if (scaled.distance <= reach + 1e-6) return false;  // too near the edge to tell
  }
  return false;
}

// The text of the general format when it reads back to the value, so stored text stays as it
// was; else the fewest digits that do (up to 9 for a float, 17 for a double). Floats try
// RoundFloatJsonFast first.
Rounded RoundFloatJson(float value) {
  Rounded shortest = RoundShortest(value);
  if (shortest.count > 7) return shortest;
  Rounded r = RoundFloat(value);
  return SameDigits(r, shortest) || ReadsBack(r, value) ? r : shortest;
}

// A normal double's shortest text of at most 15 digits lies within half an ulp of it, much
// nearer than half a step of the fifteenth digit, so it is the 15-digit rounding as well.
Rounded RoundDoubleJson(double value) {
  Rounded shortest = RoundShortest(value);
  if (shortest.count > 15 || std::isnormal(value)) return shortest;
  Rounded r = RoundExact(value, 15);
  return SameDigits(r, shortest) || ReadsBack(r, value) ? r : shortest;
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

// The general format in en-US straight into a buffer (the JSON form), with ".0" when it would read
// as an integer; returns the length.
size_t FormatJson(char* buf, const Rounded& r, int precision) {
  char* p = buf;
  if (r.negative) *p++ = '-';
  const char* d = r.digits;
  int x = r.exponent;
  if (x > -5 && x < precision) {
    if (x < 0) {
      *p++ = '0';
      *p++ = '.';
      for (int i = 0; i < -x - 1; ++i) *p++ = '0';
      std::memcpy(p, d, r.count);
      return p + r.count - buf;
    }
    int whole = x + 1;
    if (r.count <= whole) {
      std::memcpy(p, d, r.count);
      p += r.count;
      for (int i = r.count; i < whole; ++i) *p++ = '0';
      *p++ = '.';
      *p++ = '0';
      return p - buf;
    }
    std::memcpy(p, d, whole);
    p += whole;
    *p++ = '.';
    std::memcpy(p, d + whole, r.count - whole);
    return p + r.count - whole - buf;
  }
  *p++ = d[0];
  if (r.count > 1) {
    *p++ = '.';
    std::memcpy(p, d + 1, r.count - 1);
    p += r.count - 1;
  }
  *p++ = 'E';
  *p++ = x < 0 ? '-' : '+';
  int ax = x < 0 ? -x : x;
  if (ax >= 100) *p++ = static_cast<char>('0' + ax / 100);
  *p++ = static_cast<char>('0' + ax / 10 % 10);
  *p++ = static_cast<char>('0' + ax % 10);
  return p - buf;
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
    return;
  }
  char buf[32];
  // Digits just stored byte by byte are read in place: a copy of them would stall on the stores.
  Rounded fast;
  out.append(buf, FormatJson(buf, RoundFloatJsonFast(value, fast) ? fast : RoundFloatJson(value), 7));
}

void AppendJson(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[40];
  out.append(buf, FormatJson(buf, RoundDoubleJson(value), 15));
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

}  // namespace ZyPlugin::Data::Json::NumberText
