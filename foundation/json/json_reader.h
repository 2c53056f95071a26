#pragma once
// Pull reader of JSON text: a table-driven top-down parser over the lexer. The text holds one
// value, an object or an array; comments and single-quoted strings are accepted.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/json/lexer.h"

namespace ZyPlugin::Data::Json {

enum class JsonToken : int32_t {
  None = 0,
  ObjectStart = 1,
  PropertyName = 2,
  ObjectEnd = 3,
  ArrayStart = 4,
  ArrayEnd = 5,
  Int = 6,
  Long = 7,
  Float = 8,
  Double = 9,
  String = 10,
  Boolean = 11,
  Null = 12,
};

using JsonValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

class JsonReader {
 public:
  // The text must outlive the reader.
  explicit JsonReader(std::string_view text);

  // Advances to the next token; false when the text is exhausted. Raises JsonException on
  // malformed text.
  bool Read();
  void Close();

  JsonToken Token() const { return token_; }
  JsonValue Value() const;
  // Typed payload of the current token. The text (key or string) is valid until the next Read().
  std::string_view StringValue() const { return text_; }
  bool BoolValue() const { return bool_; }
  int32_t IntValue() const { return static_cast<int32_t>(long_); }
  int64_t LongValue() const { return long_; }
  float FloatValue() const { return float_; }
  double DoubleValue() const { return double_; }

  bool EndOfInput() const { return end_of_input_; }
  bool EndOfJson() const { return end_of_json_; }

 private:
  bool ReadToken();
  void ProcessSymbol(uint8_t symbol);
  void ProcessNumber(std::string_view number);

  Lexer lexer_;
  // Grammar symbols still to match, top last: stack_[0, depth_).
  std::vector<uint8_t> stack_;
  size_t depth_ = 0;
  // The lookahead token as the lexer gives it, and as an input symbol of the grammar.
  int current_token_ = ParserToken::None;
  uint8_t current_input_ = 0;
  bool end_of_json_ = false;
  bool end_of_input_ = false;
  bool read_started_ = false;
  bool parser_in_string_ = false;
  bool parser_return_ = false;

  JsonToken token_ = JsonToken::None;
  std::string_view text_;
  bool bool_ = false;
  int64_t long_ = 0;
  float float_ = 0;
  double double_ = 0;
};

}  // namespace ZyPlugin::Data::Json
