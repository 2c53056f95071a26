#pragma once
// Character-level lexer of the JSON reader: a finite-state machine of 28 states with one handler
// each. Punctuation tokens are their own character codes; the other tokens lie above them.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json/number_text.h"

namespace ZyPlugin::Data::Json {

// The lexer's tokens: punctuation is its own character code, the other tokens lie above the
// character range.
namespace ParserToken {
constexpr int kParserTokenBase = 65536;
enum : int {
  None = kParserTokenBase,
  Number,
  True,
  False,
  Null,
  CharSeq,
  Char,  // in the state table: the character just read is the token
};
// The token as error texts name it: its name, or the character code in decimal.
std::string Name(int token);
}  // namespace ParserToken

class Lexer {
 public:
  // The text must outlive the lexer.
  explicit Lexer(std::string_view text);

  // Moves to the next token; false when the input ends first (a token that the input ends
  // inside is dropped). Raises JsonException "Invalid character '{0}' in input string".
  bool NextToken() { return NextTokenFast() || RunMachine(); }
  int Token() const { return token_; }
  // The text of a string body or number token; valid until the next string with escapes is read.
  std::string_view StringValue() const { return token_text_; }
  // Whether the last number token has a fraction or an exponent, and its digits when the lexer
  // took it in one pass (nullptr otherwise).
  bool NumberIsDecimal() const { return number_decimal_; }
  const NumberText::Decimal* Number() const { return number_known_ ? &number_ : nullptr; }

 private:
  static const int kReturnSymbols[28];

  // The commonest transitions, taken here exactly as their states take them: punctuation, an
  // opening quote and a well-formed number from the start state, a string body without escapes,
  // a closing quote. Every other case runs the machine.
  bool NextTokenFast() {
    switch (state_) {
      case 1: return StartFast();
      case 19:
        return !buffered_ && BodyFast();
      case 20:
        ++pos_;
        input_char_ = '"';
        Complete('"', 1);
        return true;
      default: return false;
    }
  }
  bool StartFast() {
    if (pos_ < end_ && IsSpaceChar(*pos_)) SkipSpace();
    if (pos_ == end_) return false;
    int c = static_cast<unsigned char>(*pos_);
    switch (c) {
      case ',': case ':': case '[': case ']': case '{': case '}':
        ++pos_;
        input_char_ = c;
        Complete(c, 1);
        return true;
      case '"':
        input_char_ = *pos_++;
        text_start_ = pos_;
        buffered_ = false;
        Complete('"', 19);
        return true;
      case '-': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
        text_start_ = pos_;
        if (!ScanNumber()) return false;
        token_ = ParserToken::Number;
        state_ = 1;
        return true;
      default: return false;
    }
  }
  bool BodyFast() {
    const char* quote = ScanStringBody(pos_, '"');
    if (quote == end_ || *quote != '"') return false;
    pos_ = quote;
    input_char_ = '"';
    token_text_ = std::string_view(text_start_, quote - text_start_);
    token_ = ParserToken::CharSeq;
    state_ = 20;
    return true;
  }
  void Complete(int token, int next_state) {
    token_ = token;
    token_text_ = {};
    state_ = next_state;
  }
  static bool IsSpaceChar(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  bool RunMachine();
  bool RunState();
  bool GetChar() {
    if (pos_ < end_) {
      input_char_ = static_cast<unsigned char>(*pos_++);
      return true;
    }
    input_char_ = -1;
    end_of_input_ = true;
    return false;
  }
  void UnReadChar() {
    if (input_char_ >= 0) --pos_;
  }
  void SkipSpace();
  const char* FindStringStop(const char* p, char quote) const;
  size_t Utf8Length(const char* at, size_t& bad) const;
  const char* ScanStringBody(const char* p, char quote) const;
  void SkipDigits() {
    while (pos_ < end_ && *pos_ >= '0' && *pos_ <= '9') ++pos_;
  }
  std::string CurrentCharText() const;

  // States: 1 start; 2-8 number (after -, integer digits, after a leading 0, after ., fraction
  // digits, after e/E, exponent digits); 9-11 true; 12-15 false; 16-18 null; 19-20 double-quoted
  // body and closing quote; 21 escape; 22 four hex digits; 23-24 single-quoted body and closing
  // quote; 25 after /; 26 line comment; 27-28 block comment.
  bool StateStart();
  bool StateAfterMinus();
  bool StateIntegerDigits();
  bool StateAfterZero();
  bool StateAfterPoint();
  bool StateFractionDigits();
  bool StateAfterExponent();
  bool StateExponentDigits();
  bool StateLiteral(char expected, int next, bool last);
  bool StateStringBody(char quote, int close_state, int self_state);
  bool StateStringClose(char reported);
  bool StateEscape();
  bool StateHexDigits();
  bool StateAfterSlash();
  bool StateLineComment();
  bool StateBlockComment();
  bool StateBlockCommentStar();

  bool EndNumber();
  bool ScanNumber();
  void ScanNumberInState();
  void EndEscape();
  void SpillRun(const char* end);
  void AppendUnit(uint32_t unit);

  const char* pos_;
  const char* end_;
  int input_char_ = -1;
  bool end_of_input_ = false;
  int state_ = 1;
  // What the running handler tells the machine.
  bool return_ = false;
  int next_state_ = 1;
  int state_stack_ = 0;

  int token_ = ParserToken::None;
  std::string_view token_text_;
  // Start of the pending run of token text in the source.
  const char* text_start_ = nullptr;
  // A string with escapes is assembled here; others are views into the source.
  std::string buffer_;
  bool buffered_ = false;
  bool number_decimal_ = false;
  bool number_known_ = false;
  NumberText::Decimal number_;
};

}  // namespace ZyPlugin::Data::Json
