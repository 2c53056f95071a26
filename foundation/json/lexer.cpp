#include "foundation/json/lexer.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "foundation/json/json_exception.h"
#include "foundation/json/number_text.h"

// The handlers inline into the token loop: a call per state transition costs as much as the work.
#define ZY_LEXER_INLINE [[gnu::always_inline]] inline

namespace ZyPlugin::Data::Json {

std::string ParserToken::Name(int symbol) {
  static const char* const kNames[] = {"None",     "Number",    "True",      "False",  "Null",
                                       "CharSeq",  "Char",      "Text",      "Object", "ObjectPrime",
                                       "Pair",     "PairRest",  "Array",     "ArrayPrime",
                                       "Value",    "ValueRest", "String",    "End",    "Epsilon"};
  if (symbol >= kParserTokenBase && symbol <= Epsilon) return kNames[symbol - kParserTokenBase];
  return std::to_string(symbol);
}

namespace {

bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool EndsNumber(int c) { return IsSpace(c) || c == ',' || c == ']' || c == '}'; }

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

// The token a state completes: Char means the character just read.
const int Lexer::kReturnSymbols[28] = {
    ParserToken::Char,   0, ParserToken::Number, ParserToken::Number, 0, ParserToken::Number, 0, ParserToken::Number,
    0, 0, ParserToken::True, 0, 0, 0, ParserToken::False, 0, 0, ParserToken::Null,
    ParserToken::CharSeq, ParserToken::Char, 0, 0, ParserToken::CharSeq, ParserToken::Char, 0, 0, 0, 0,
};

Lexer::Lexer(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) { buffer_.reserve(128); }

// One handler per state; the switch lets the small handlers inline into the loop.
ZY_LEXER_INLINE bool Lexer::RunState() {
  switch (state_) {
    case 1: return StateStart();
    case 2: return StateAfterMinus();
    case 3: return StateIntegerDigits();
    case 4: return StateAfterZero();
    case 5: return StateAfterPoint();
    case 6: return StateFractionDigits();
    case 7: return StateAfterExponent();
    case 8: return StateExponentDigits();
    case 9: return StateLiteral('r', 10, false);
    case 10: return StateLiteral('u', 11, false);
    case 11: return StateLiteral('e', 1, true);
    case 12: return StateLiteral('a', 13, false);
    case 13: return StateLiteral('l', 14, false);
    case 14: return StateLiteral('s', 15, false);
    case 15: return StateLiteral('e', 1, true);
    case 16: return StateLiteral('u', 17, false);
    case 17: return StateLiteral('l', 18, false);
    case 18: return StateLiteral('l', 1, true);
    case 19: return StateStringBody('"', 20, 19);
    case 20: return StateStringClose('"');
    case 21: return StateEscape();
    case 22: return StateHexDigits();
    case 23: return StateStringBody('\'', 24, 23);
    case 24: return StateStringClose('"');
    case 25: return StateAfterSlash();
    case 26: return StateLineComment();
    case 27: return StateBlockComment();
    case 28: return StateBlockCommentStar();
  }
  return false;
}

bool Lexer::RunMachine() {
  for (;;) {
    return_ = false;
    if (!RunState()) throw JsonException("Invalid character '" + CurrentCharText() + "' in input string");
    if (end_of_input_) return false;
    int completed = state_;
    state_ = next_state_;
    if (return_) {
      int symbol = kReturnSymbols[completed - 1];
      token_ = symbol == ParserToken::Char ? input_char_ : symbol;
      if (symbol != ParserToken::Number && symbol != ParserToken::CharSeq) token_text_ = {};
      return true;
    }
  }
}

// The offending character as text: a whole UTF-8 sequence when it starts one.
std::string Lexer::CurrentCharText() const {
  if (input_char_ < 0x80) return std::string(1, static_cast<char>(input_char_));
  const char* start = pos_ - 1;
  int length = input_char_ >= 0xF0 ? 4 : input_char_ >= 0xE0 ? 3 : input_char_ >= 0xC2 ? 2 : 0;
  if (length == 0 || end_ - start < length) return "\xEF\xBF\xBD";
  for (int i = 1; i < length; ++i) {
    if ((start[i] & 0xC0) != 0x80) return "\xEF\xBF\xBD";
  }
  return std::string(start, length);
}

// Skips white space, 16 bytes at a time where it runs long (indentation).
void Lexer::SkipSpace() {
  if (pos_ == end_ || !IsSpace(static_cast<unsigned char>(*pos_))) return;
#ifdef __SSE2__
  while (end_ - pos_ >= 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pos_));
    __m128i space = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    __m128i control = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(8)), _mm_cmplt_epi8(v, _mm_set1_epi8(14)));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(space, control)));
    if (mask != 0xFFFF) {
      pos_ += __builtin_ctz(~mask);
      return;
    }
    pos_ += 16;
  }
#endif
  while (pos_ < end_ && IsSpace(static_cast<unsigned char>(*pos_))) ++pos_;
}

// First quote or backslash at or after p, or end_.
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
ZY_LEXER_INLINE size_t Lexer::Utf8Length(const char* at, size_t& bad) const {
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

// Runs states 2-8 over a well-formed number starting at text_start_ in one pass, up to the
// character that ends it. A number that meets anything else (an invalid character, the end of
// the text) is left to the states, which take it one character at a time.
bool Lexer::ScanNumber() {
  const char* p = NumberText::ScanNumber(text_start_, end_, number_);
  number_known_ = p && p != end_ && EndsNumber(static_cast<unsigned char>(*p));
  number_decimal_ = number_known_ && number_.decimal;
  if (!number_known_) return false;
  pos_ = p;
  input_char_ = static_cast<unsigned char>(*p);
  token_text_ = std::string_view(text_start_, p - text_start_);
  return true;
}

// A number that ScanNumber completed ends in state 3 as far as the machine is concerned.
ZY_LEXER_INLINE void Lexer::ScanNumberInState() {
  if (!ScanNumber()) return;
  state_ = 3;
  next_state_ = 1;
  return_ = true;
}

ZY_LEXER_INLINE bool Lexer::StateStart() {
  SkipSpace();
  while (GetChar()) {
    int c = input_char_;
    if (IsSpace(c)) continue;
    if (c >= '1' && c <= '9') {
      text_start_ = pos_ - 1;
      next_state_ = 3;
      ScanNumberInState();
      return true;
    }
    switch (c) {
      case '"':
        text_start_ = pos_;
        buffered_ = false;
        next_state_ = 19;
        return_ = true;
        return true;
      case ',': case ':': case '[': case ']': case '{': case '}':
        next_state_ = 1;
        return_ = true;
        return true;
      case '-':
        text_start_ = pos_ - 1;
        next_state_ = 2;
        ScanNumberInState();
        return true;
      case '0':
        text_start_ = pos_ - 1;
        next_state_ = 4;
        ScanNumberInState();
        return true;
      case 'f': next_state_ = 12; return true;
      case 'n': next_state_ = 16; return true;
      case 't': next_state_ = 9; return true;
      case '\'':
        // Reported as a double quote: the grammar knows one kind of string.
        input_char_ = '"';
        text_start_ = pos_;
        buffered_ = false;
        next_state_ = 23;
        return_ = true;
        return true;
      case '/': next_state_ = 25; return true;
      default: return false;
    }
  }
  return true;
}

ZY_LEXER_INLINE bool Lexer::EndNumber() {
  UnReadChar();
  token_text_ = std::string_view(text_start_, pos_ - text_start_);
  next_state_ = 1;
  return_ = true;
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateAfterMinus() {
  if (!GetChar()) return true;
  if (input_char_ == '0') {
    next_state_ = 4;
    return true;
  }
  if (input_char_ >= '1' && input_char_ <= '9') {
    next_state_ = 3;
    return true;
  }
  return false;
}

ZY_LEXER_INLINE bool Lexer::StateIntegerDigits() {
  SkipDigits();
  while (GetChar()) {
    int c = input_char_;
    if (IsDigit(c)) continue;
    if (EndsNumber(c)) return EndNumber();
    if (c == '.' || c == 'e' || c == 'E') {
      number_decimal_ = true;
      next_state_ = c == '.' ? 5 : 7;
      return true;
    }
    return false;
  }
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateAfterZero() {
  if (!GetChar()) return true;
  int c = input_char_;
  if (EndsNumber(c)) return EndNumber();
  if (c == '.' || c == 'e' || c == 'E') {
    number_decimal_ = true;
    next_state_ = c == '.' ? 5 : 7;
    return true;
  }
  return false;
}

ZY_LEXER_INLINE bool Lexer::StateAfterPoint() {
  if (!GetChar()) return true;
  if (!IsDigit(input_char_)) return false;
  next_state_ = 6;
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateFractionDigits() {
  SkipDigits();
  while (GetChar()) {
    int c = input_char_;
    if (IsDigit(c)) continue;
    if (EndsNumber(c)) return EndNumber();
    if (c == 'e' || c == 'E') {
      next_state_ = 7;
      return true;
    }
    return false;
  }
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateAfterExponent() {
  if (!GetChar()) return true;
  int c = input_char_;
  if (!IsDigit(c) && c != '+' && c != '-') return false;
  next_state_ = 8;
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateExponentDigits() {
  SkipDigits();
  while (GetChar()) {
    int c = input_char_;
    if (IsDigit(c)) continue;
    if (EndsNumber(c)) return EndNumber();
    return false;
  }
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateLiteral(char expected, int next, bool last) {
  if (!GetChar()) return true;
  if (input_char_ != expected) return false;
  next_state_ = next;
  return_ = last;
  return true;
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
ZY_LEXER_INLINE bool Lexer::StateStringBody(char quote, int close_state, int self_state) {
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
ZY_LEXER_INLINE bool Lexer::StateStringClose(char reported) {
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
