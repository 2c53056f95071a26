/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, writing a replacement character
 * for malformed input instead of failing. DecodeWithByteOrderMark picks the encoding from the
 * first bytes: UTF-16 goes through FromBytes and then ToUtf8, while UTF-8 is passed on as it is,
 * without a check of its sequences.
 */
#include "foundation/util/text_decoding.h"

namespace ZyPlugin::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from `s` at `i`, advancing `i`; kReplacement for a malformed sequence.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i++);
  if (b < 0x80) return b;
  // Bytes 0x80 to 0xC1 cannot start a valid sequence, and from 0xF5 on the value would pass
  // U+10FFFF.
  int extra = b < 0xC2 ? -1 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : b < 0xF5 ? 3 : -1;
  // Here `i` is just past the lead byte and stays there on failure, so the following bytes are
  // decoded afresh: a cut-off E2 82 gives two replacements.
  if (extra < 0 || i + extra > s.size()) return kReplacement;
  char32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // The least value that needs each length; E0 80 AF decodes to 0x2F, below 0x800, and is refused
  // as overlong.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return kReplacement;
  i += extra;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::u16string FromBytes(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  // An odd byte at the end is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    units += char16_t((hi << 8) | lo);
  }
  return units;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    if (cp < 0x10000) {
      out += char16_t(cp);
    } else {
      cp -= 0x10000;
      // U+1F600 less 0x10000 is 0xF600, whose upper and lower ten bits give D83D and DE00.
      out += char16_t(0xD800 | (cp >> 10));
      out += char16_t(0xDC00 | (cp & 0x3FF));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t u = utf16[i];
    // The bounds test comes before the look ahead, so a high surrogate at the end becomes a
    // replacement.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[++i] - 0xDC00));
    } else {
      AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
  }
  return out;
}

std::string DecodeWithByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return ToUtf8(FromBytes(bytes.substr(2), false));
  if (bytes.starts_with("\xFE\xFF")) return ToUtf8(FromBytes(bytes.substr(2), true));
  return std::string(bytes);
}

}  // namespace ZyPlugin::Text
