/*
 * Formats and parses numbers by going through the plain ASCII form that to_chars and from_chars
 * use. Formatting produces that form first and lets Localize swap in the culture's signs; parsing
 * trims the text, rewrites it to the plain form and converts it only then. Parsers return an empty
 * optional for text they cannot take whole, so a partly read number never gets out.
 */
#include "foundation/crypto/value_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ZyPlugin::Security::detail {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// An empty prefix counts as no match. Otherwise a culture without a group separator would keep
// Normalize looping without consuming anything.
bool Eat(std::string_view& s, std::string_view prefix) {
  if (prefix.empty() || !s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Removes a leading sign; true when it was the negative one.
bool EatSign(std::string_view& s, const NumberSigns& signs) {
  if (Eat(s, signs.negative)) return true;
  Eat(s, signs.positive);
  return false;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Signs are strings and may be longer than one character, so the result is built up rather than
// patched in place. With a decimal comma "1.5e-05" becomes "1,5E-05".
std::string Localize(std::string_view ascii, const NumberSigns& signs) {
  std::string out;
  for (char c : ascii) {
    if (c == '.') out += signs.decimal;
    else if (c == '-') out += signs.negative;
    else if (c == '+') out += signs.positive;
    else out += c == 'e' ? 'E' : c;
  }
  return out;
}

// Rewrites a culture's float text as "[-]digits[.digits][e[-]digits]"; empty when malformed.
std::string Normalize(std::string_view s, const NumberSigns& signs) {
  // A leading plus is consumed but not copied, since from_chars accepts only a minus there. With a
  // decimal comma and a grouping dot, "-1.234,5" comes out as "-1234.5".
  std::string out = EatSign(s, signs) ? "-" : "";
  bool digits = false, fraction = false;
  while (!s.empty()) {
    if (IsDigit(s.front())) {
      out += s.front();
      s.remove_prefix(1);
      digits = true;
    } else if (!fraction && Eat(s, signs.decimal)) {
      // Once the fraction has begun, a second decimal separator or a group separator ends the
      // loop, and the leftover text makes the result empty: "1.5.2" fails.
      out += '.';
      fraction = true;
    } else if (fraction || !Eat(s, signs.group)) {
      break;
    }
  }
  // At least one digit is required on either side of the separator, so ".5" and "5." pass but "."
  // does not.
  if (!digits) return {};
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    s.remove_prefix(1);
    out += 'e';
    // The exponent takes the culture's sign or the ASCII one.
    if (Eat(s, signs.negative) || Eat(s, "-")) out += '-';
    else if (!Eat(s, signs.positive)) Eat(s, "+");
    // Rejects an exponent without digits, such as "1e" or "1e-".
    if (s.empty() || !IsDigit(s.front())) return {};
    while (!s.empty() && IsDigit(s.front())) {
      out += s.front();
      s.remove_prefix(1);
    }
  }
  return s.empty() ? out : std::string();
}

template <typename T>
std::optional<T> ParseReal(std::string_view text, const NumberSigns& signs) {
  std::string_view s = Trim(text);
  if (EqualNoCase(s, signs.nan) || EqualNoCase(s, "NaN")) return std::numeric_limits<T>::quiet_NaN();
  // The sign is eaten from a copy, because Normalize must still find it in `s` when the text is
  // not an infinity.
  std::string_view rest = s;
  const bool negative = EatSign(rest, signs);
  if (rest == signs.infinity || EqualNoCase(rest, "Infinity")) {
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  }
  const std::string n = Normalize(s, signs);
  T value{};
  const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
  // A number outside the range of T fails here too, as from_chars reports it through `ec`. Parsing
  // straight into T spares a float from being rounded twice.
  if (n.empty() || ec != std::errc() || end != n.data() + n.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatInteger(std::int64_t value, const NumberSigns& signs) {
  // The longest 64-bit integer takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return Localize(std::string_view(buf, end - buf), signs);
}

std::string FormatGeneral(double value, int digits, const NumberSigns& signs) {
  if (std::isnan(value)) return signs.nan;
  if (std::isinf(value)) return value < 0 ? signs.negative + signs.infinity : signs.infinity;
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits).ptr;
  return Localize(std::string_view(buf, end - buf), signs);
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max,
                                         const NumberSigns& signs) {
  std::string_view s = Trim(text);
  std::string n = EatSign(s, signs) ? "-" : "";
  // A lone sign leaves nothing here and fails.
  if (s.empty()) return std::nullopt;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    n += c;
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
  // Text beyond 64 bits fails through `ec`; the caller's bounds then narrow the range, so
  // 2147483648 is refused when `max` is 2147483647.
  if (ec != std::errc() || value < min || value > max) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text, const NumberSigns& signs) {
  return ParseReal<double>(text, signs);
}

std::optional<float> ParseFloat(std::string_view text, const NumberSigns& signs) {
  return ParseReal<float>(text, signs);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string_view word = Trim(text);
  if (EqualNoCase(word, "True")) return true;
  if (EqualNoCase(word, "False")) return false;
  return std::nullopt;
}

}  // namespace ZyPlugin::Security::detail
