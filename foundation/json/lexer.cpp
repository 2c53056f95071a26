/*
 * Cuts JSON text into tokens with a state machine. RunMachine runs the handler of the current
 * state, which reads characters and sets next_state_ and return_; the machine then moves on and,
 * when a token is complete, looks it up by the state that finished. A handler returns false only
 * for an invalid character; running out of input returns true with end_of_input_ set. The
 * shortcuts in NextTokenFast share these fields and must leave them as the states would. A string
 * arrives as three tokens: opening quote, body, closing quote.
 */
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

std::string ParserToken::Name(int token) {
  // The order must follow the ParserToken enum, which is used as the index. Punctuation falls
  // through to its code, so a comma is named 44.
  static const char* const kNames[] = {"None", "Number", "True", "False", "Null", "CharSeq", "Char"};
  if (token >= kParserTokenBase && token <= Char) return kNames[token - kParserTokenBase];
  return std::to_string(token);
}

namespace {

// The range from tab to carriage return also takes in vertical tab and form feed, which standard
// JSON does not count as white space.
bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
// A colon is not in the list, so a number can't stand as a property name.
bool EndsNumber(int c) { return IsSpace(c) || c == ',' || c == ']' || c == '}'; }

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
    // The start state has already taken the first letter. For true, state 9 wants r, 10 wants u
    // and 11 wants e, which completes the token and returns to state 1.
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
    // Cleared before each handler, since most of them only ever set it.
    return_ = false;
    if (!RunState()) throw JsonException("Invalid character '" + CurrentCharText() + "' in input string");
    // Checked before the state moves on, so a token cut off by the end is never reported.
    if (end_of_input_) return false;
    int completed = state_;
    state_ = next_state_;
    if (return_) {
      // States count from 1 and the table from 0. The lookup uses the state that just finished,
      // not the one it leads to: state 18, at index 17, gives Null.
      int symbol = kReturnSymbols[completed - 1];
      token_ = symbol == ParserToken::Char ? input_char_ : symbol;
      // Other tokens carry no text, so the view of an earlier string or number must not linger.
      if (symbol != ParserToken::Number && symbol != ParserToken::CharSeq) token_text_ = {};
      return true;
    }
  }
}

// The offending character as text: a whole UTF-8 sequence when it starts one.
std::string Lexer::CurrentCharText() const {
  if (input_char_ < 0x80) return std::string(1, static_cast<char>(input_char_));
  // pos_ has already moved past the character, so its first byte is one back.
  const char* start = pos_ - 1;
  int length = input_char_ >= 0xF0 ? 4 : input_char_ >= 0xE0 ? 3 : input_char_ >= 0xC2 ? 2 : 0;
  // Broken or cut-off sequences show as U+FFFD, which keeps the error text valid UTF-8.
  if (length == 0 || end_ - start < length) return "\xEF\xBF\xBD";
  for (int i = 1; i < length; ++i) {
    if ((start[i] & 0xC0) != 0x80) return "\xEF\xBF\xBD";
  }
  return std::string(start, length);
}

// Skips white space, 16 bytes at a time where it runs long (indentation).
void Lexer::SkipSpace() {
  // Compact text mostly has no space here, so this leaves before any block is loaded.
  if (pos_ == end_ || !IsSpace(static_cast<unsigned char>(*pos_))) return;
#ifdef __SSE2__
  while (end_ - pos_ >= 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pos_));
    __m128i space = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    // The comparison is signed: bytes from 0x80 up count as negative and fail the first test,
    // leaving exactly 9 to 13.
    __m128i control = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(8)), _mm_cmplt_epi8(v, _mm_set1_epi8(14)));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(space, control)));
    if (mask != 0xFFFF) {
      // The lowest zero bit of the mask marks the first byte that is not a space. Four spaces and
      // then a bracket give low bits 01111, so pos_ moves by 4. The test above ensures that such a
      // bit exists among the 16.
      pos_ += __builtin_ctz(~mask);
      return;
    }
    pos_ += 16;
  }
#endif
  while (pos_ < end_ && IsSpace(static_cast<unsigned char>(*pos_))) ++pos_;
}

// Runs states 2-8 over a well-formed number starting at text_start_ in one pass, up to the
// character that ends it. A number that meets anything else (an invalid character, the end of
// the text) is left to the states, which take it one character at a time.
bool Lexer::ScanNumber() {
  const char* p = NumberText::ScanNumber(text_start_, end_, number_);
  // A number touching the end of the text is not accepted here, as nothing has ended it yet.
  number_known_ = p && p != end_ && EndsNumber(static_cast<unsigned char>(*p));
  // Also resets the flag to false on failure, so the states start clean and raise it at a point or
  // exponent.
  number_decimal_ = number_known_ && number_.decimal;
  if (!number_known_) return false;
  // Stops on the ending character without consuming it, because it may be the next token.
  pos_ = p;
  input_char_ = static_cast<unsigned char>(*p);
  token_text_ = std::string_view(text_start_, p - text_start_);
  return true;
}

// A number that ScanNumber completed ends in state 3 as far as the machine is concerned.
ZY_LEXER_INLINE void Lexer::ScanNumberInState() {
  // On failure pos_ has not moved and the caller's next_state_ stands, so the states carry on
  // after the first character.
  if (!ScanNumber()) return;
  // Changing state_ inside the handler makes the machine look up state 3 and report Number instead
  // of the start state's Char.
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
      // The first digit or minus belongs to the number's text, so it starts one back; a string's
      // text starts after its quote.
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
        // Zero has a state of its own that accepts no further digit, which is how 01 is refused.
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
  // The input ended between tokens, which is no error.
  return true;
}

ZY_LEXER_INLINE bool Lexer::EndNumber() {
  // The ending character goes back first, both to be read again as a token and to stay out of the
  // text: for "12," pos_ drops from 3 to 2 and the text is 12.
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
  // Jumps over the digits without touching input_char_; the GetChar below then reads the character
  // that stopped the run.
  SkipDigits();
  while (GetChar()) {
    int c = input_char_;
    if (IsDigit(c)) continue;
    if (EndsNumber(c)) return EndNumber();
    if (c == '.' || c == 'e' || c == 'E') {
      // An exponent alone makes a number decimal too, so 1e5 counts as one although its value is
      // whole.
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
  // At least one digit must follow the point, so "1.," is refused at the comma.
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
    // A point or second exponent is invalid here, so 1e5.2 fails at the point.
    return false;
  }
  return true;
}

ZY_LEXER_INLINE bool Lexer::StateLiteral(char expected, int next, bool last) {
  if (!GetChar()) return true;
  // The error names the letter that broke the word: for nulx it is x.
  if (input_char_ != expected) return false;
  next_state_ = next;
  // Set only on the last letter, without looking at what follows; the next token starts right
  // there.
  return_ = last;
  return true;
}

}  // namespace ZyPlugin::Data::Json
