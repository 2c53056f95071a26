/*
 * Converts between text and bytes with one shared UTF-8 checker, SequenceLength, at its centre.
 * DecodeUtf8 and ToAscii walk their input with it, moving on by the sequence length when it is
 * well-formed and by the valid prefix otherwise, so they advance at least one byte per turn and
 * always end.
 */
#include "foundation/crypto/text_encoding.h"

#include <cstddef>

namespace ZyPlugin::Security::TextEncoding {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is ill-formed;
// `valid` receives the length of its longest valid prefix (at least 1) for the replacement.
std::size_t SequenceLength(std::string_view s, std::size_t i, std::size_t& valid) {
  const auto b = static_cast<std::uint8_t>(s[i]);
  valid = 1;
  if (b < 0x80) return 1;
  std::size_t need;
  std::uint8_t lo = 0x80, hi = 0xBF;  // range of the second byte
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (b >= 0xC2 && b <= 0xDF) {
    need = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    need = 3;
    // The second byte is narrowed for four lead bytes: E0 and F0 would otherwise allow overlong
    // forms, ED surrogates, and F4 values above U+10FFFF.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < need; ++k) {
    if (i + k >= s.size()) return 0;
    const auto c = static_cast<std::uint8_t>(s[i + k]);
    if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return 0;
    // For E1 80 41 this reaches 2 before 41 fails, so the caller replaces two bytes once and reads
    // 41 afresh as "A".
    valid = k + 1;
  }
  return need;
}

}  // namespace

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string DecodeUtf8(const Bytes& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t valid;
    if (std::size_t n = SequenceLength(s, i, valid)) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      out.append(kReplacement);
      i += valid;
    }
  }
  return out;
}

Bytes ToAscii(std::string_view text) {
  Bytes out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t valid;
    std::size_t n = SequenceLength(text, i, valid);
    // A length of 1 occurs only for ASCII; longer sequences and the 0 of ill-formed input both
    // become a single '?'.
    out.push_back(n == 1 ? static_cast<std::uint8_t>(text[i]) : '?');
    i += n ? n : valid;
  }
  return out;
}

}  // namespace ZyPlugin::Security::TextEncoding
