// The lexer's states for string bodies, escapes and comments, and the UTF-8 checks of string text.
#include "foundation/json/lexer.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstring>

namespace ZyPlugin::Data::Json {
namespace {

int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// First quote, backslash or non-ASCII byte at or after p, or end_.
const char* Lexer::FindStringStop(const char* p, char quote) const {
#ifdef __SSE2__
  __m128i q = _mm_set1_epi8(quote);
  __m128i backslash = _mm_set1_epi8('\\');
  while (end_ - p >= 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, q), _mm_cmpeq_epi8(v, backslash)), v);
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stops));
    if (mask) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  while (p < end_ && *p != quote && *p != '\\' && static_cast<unsigned char>(*p) < 0x80) ++p;
  return p;
}

// Length of the UTF-8 sequence at p, or 0 when it is not one; `bad` is then the length of its
// maximal invalid part (what one U+FFFD replaces). Surrogates and overlong forms are invalid.
inline size_t Lexer::Utf8Length(const char* at, size_t& bad) const {
  auto* p = reinterpret_cast<const unsigned char*>(at);
  size_t left = end_ - at;
  unsigned char c = p[0];
  size_t need;
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 2;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 3;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    bad = 1;
    return 0;
  }
  size_t i = 1;
  for (; i <= need && i < left; ++i) {
    unsigned char b = p[i];
    if (b < low || b > high) break;
    low = 0x80;
    high = 0xBF;
  }
  if (i > need) return need + 1;
  bad = i;
  return 0;
}

// Scans a string body from p past plain characters and whole UTF-8 sequences; stops at the
// quote, a backslash, a byte that is not UTF-8, or end_.
const char* Lexer::ScanStringBody(const char* p, char quote) const {
  for (;;) {
    p = FindStringStop(p, quote);
    // Runs of non-ASCII text (whole words of it) are checked here before scanning on.
    while (p != end_ && static_cast<unsigned char>(*p) >= 0x80) {
      size_t bad = 1;
      size_t length = Utf8Length(p, bad);
      if (length == 0) return p;
      p += length;
    }
    if (p == end_ || *p == quote || *p == '\\') return p;
  }
}

void Lexer::SpillRun(const char* end) {
  if (!buffered_) {
    buffer_.clear();
    buffered_ = true;
  }
  buffer_.append(text_start_, end - text_start_);
}

// Text that is not UTF-8 reads as U+FFFD, so every string of the model is valid text and keys
// that differ only in bad bytes do not fall together when written.
bool Lexer::StateStringBody(char quote, int close_state, int self_state) {
  const char* p = ScanStringBody(pos_, quote);
  while (p != end_ && static_cast<unsigned char>(*p) >= 0x80) {
    size_t bad = 1;
    Utf8Length(p, bad);
    SpillRun(p);
    buffer_ += "\xEF\xBF\xBD";
    text_start_ = p + bad;
    p = ScanStringBody(text_start_, quote);
  }
  if (p == end_) {
    pos_ = end_;
    GetChar();
    return true;
  }
  pos_ = p + 1;
  input_char_ = static_cast<unsigned char>(*p);
  if (*p == '\\') {
    SpillRun(p);
    state_stack_ = self_state;
    next_state_ = 21;
    return true;
  }
  UnReadChar();
  if (buffered_) {
    buffer_.append(text_start_, p - text_start_);
    token_text_ = buffer_;
  } else {
    token_text_ = std::string_view(text_start_, p - text_start_);
  }
  next_state_ = close_state;
  return_ = true;
  return true;
}

// The closing quote; a single one is reported as a double quote like the opening one.
bool Lexer::StateStringClose(char reported) {
  GetChar();
  input_char_ = reported;
  next_state_ = 1;
  return_ = true;
  return true;
}

void Lexer::EndEscape() {
  text_start_ = pos_;
  next_state_ = state_stack_;
}

bool Lexer::StateEscape() {
  if (!GetChar()) return true;
  char unescaped;
  switch (input_char_) {
    case '"': case '\'': case '/': case '\\': unescaped = static_cast<char>(input_char_); break;
    case 'b': unescaped = '\b'; break;
    case 'f': unescaped = '\f'; break;
    case 'n': unescaped = '\n'; break;
    case 'r': unescaped = '\r'; break;
    case 't': unescaped = '\t'; break;
    case 'u': next_state_ = 22; return true;
    default: return false;
  }
  buffer_ += unescaped;
  EndEscape();
  return true;
}

bool Lexer::StateHexDigits() {
  uint32_t unit = 0;
  for (int i = 0; i < 4; ++i) {
    if (!GetChar()) return true;
    int digit = HexValue(input_char_);
    if (digit < 0) return false;
    unit = unit << 4 | digit;
  }
  AppendUnit(unit);
  EndEscape();
  return true;
}

// UTF-16 code units kept as WTF-8: a low surrogate right after a high one joins it into one
// code point; a lone half stays a three-byte sequence of its own.
void Lexer::AppendUnit(uint32_t unit) {
  size_t n = buffer_.size();
  if (unit >= 0xDC00 && unit <= 0xDFFF && n >= 3) {
    auto* b = reinterpret_cast<const unsigned char*>(buffer_.data() + n - 3);
    if (b[0] == 0xED && (b[1] & 0xF0) == 0xA0) {
      uint32_t high = 0xD000 | (b[1] & 0x3F) << 6 | (b[2] & 0x3F);
      buffer_.resize(n - 3);
      AppendUtf8(buffer_, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
  }
  AppendUtf8(buffer_, unit);
}

bool Lexer::StateAfterSlash() {
  if (!GetChar()) return true;
  if (input_char_ == '*') {
    next_state_ = 27;
    return true;
  }
  if (input_char_ == '/') {
    next_state_ = 26;
    return true;
  }
  return false;
}

bool Lexer::StateLineComment() {
  const void* nl = std::memchr(pos_, '\n', end_ - pos_);
  if (!nl) {
    pos_ = end_;
    GetChar();
    return true;
  }
  pos_ = static_cast<const char*>(nl) + 1;
  input_char_ = '\n';
  next_state_ = 1;
  return true;
}

bool Lexer::StateBlockComment() {
  const void* star = std::memchr(pos_, '*', end_ - pos_);
  if (!star) {
    pos_ = end_;
    GetChar();
    return true;
  }
  pos_ = static_cast<const char*>(star) + 1;
  input_char_ = '*';
  next_state_ = 28;
  return true;
}

bool Lexer::StateBlockCommentStar() {
  while (GetChar()) {
    if (input_char_ == '*') continue;
    next_state_ = input_char_ == '/' ? 1 : 27;
    return true;
  }
  return true;
}

}  // namespace ZyPlugin::Data::Json
