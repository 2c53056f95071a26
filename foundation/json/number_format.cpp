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


// Seven digits by one or two double multiplications: a float is exact in a double and the
// product's error (a few units in the 53rd bit) stays far below the rounding step, so only values
// within 1e-7 of a tie need the exact path.
bool RoundFloatFast(float value, Rounded& r) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  int biased = static_cast<int>(bits >> 23 & 0xFF);
  if (biased == 0 || biased == 0xFF) return false;  // subnormal, infinite or not a number
  double a = std::fabs(static_cast<double>(value));
  int k = ((biased - 127) * 1233) >> 12;  // floor(log2 * log10(2)), give or take one
  for (int attempt = 0; attempt < 3; ++attempt) {
    int s = 6 - k;
    if (s > 22 || s < -22) return false;
    double p = s >= 0 ? a * kExactPow10[s] : a * kNearPow10Negative[-s];
    uint32_t whole = static_cast<uint32_t>(p);
    double frac = p - whole;
    if (frac > 0.5 - 1e-7 && frac < 0.5 + 1e-7) return false;
    uint32_t d = whole + (frac > 0.5 ? 1 : 0);
    if (d >= 10000000) {
      ++k;
      continue;
    }
    if (d < 1000000) {
      --k;
      continue;
    }
    r.negative = bits >> 31;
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
  out.append(buf, FormatJson(buf, RoundFloat(value), 7));
}

void AppendJson(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[40];
  out.append(buf, FormatJson(buf, RoundExact(value, 15), 15));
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
