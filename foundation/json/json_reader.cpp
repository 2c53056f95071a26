#include "foundation/json/json_reader.h"

#include <array>
#include <charconv>
#include <cstring>

#include "foundation/json/json_exception.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Data::Json {
namespace {

namespace P = ParserToken;

// Symbols of the parser's stack. The input tokens come first, numbered by their column in the
// grammar table, so a lookup is a plain index.
enum Sym : uint8_t {
  kQuote, kComma, kColon, kArrayOpen, kArrayClose, kObjectOpen, kObjectClose, kNumber, kTrue, kFalse, kNull,
  kCharSeq,
  kText, kObject, kObjectPrime, kPair, kPairRest, kArray, kArrayPrime, kValue, kValueRest, kString,
  kEnd,
};
constexpr int kInputs = kCharSeq + 1;
constexpr int kRules = kString - kText + 1;

// The lexer's token as an input symbol: punctuation by its character, the rest by its offset.
constexpr auto kCharInputs = [] {
  std::array<uint8_t, 128> t{};
  t['"'] = kQuote;
  t[','] = kComma;
  t[':'] = kColon;
  t['['] = kArrayOpen;
  t[']'] = kArrayClose;
  t['{'] = kObjectOpen;
  t['}'] = kObjectClose;
  return t;
}();
constexpr uint8_t kTokenInputs[] = {kCharSeq, kNumber, kTrue, kFalse, kNull, kCharSeq};

inline uint8_t InputSymbol(int token) {
  return token < 128 ? kCharInputs[token] : kTokenInputs[token - P::None];
}

// One production of the grammar: the symbols to push, in reading order; none for an empty one.
struct Production {
  bool valid = false;
  uint8_t count = 0;
  uint8_t symbols[3] = {};
};

using Table = std::array<std::array<Production, kInputs>, kRules>;

constexpr void Add(Table& table, Sym rule, Sym input, std::initializer_list<Sym> symbols) {
  Production& p = table[rule - kText][input];
  p.valid = true;
  for (Sym s : symbols) p.symbols[p.count++] = s;
}

// Built once at compile time and shared by every reader.
constexpr Table kGrammar = [] {
  Table t{};
  Add(t, kText, kArrayOpen, {kArray});
  Add(t, kText, kObjectOpen, {kObject});
  Add(t, kArray, kArrayOpen, {kArrayOpen, kArrayPrime});
  for (Sym first : {kQuote, kArrayOpen, kObjectOpen, kNumber, kTrue, kFalse, kNull}) {
    Add(t, kArrayPrime, first, {kValue, kValueRest, kArrayClose});
  }
  Add(t, kArrayPrime, kArrayClose, {kArrayClose});
  Add(t, kObject, kObjectOpen, {kObjectOpen, kObjectPrime});
  Add(t, kObjectPrime, kQuote, {kPair, kPairRest, kObjectClose});
  Add(t, kObjectPrime, kObjectClose, {kObjectClose});
  Add(t, kPair, kQuote, {kString, kColon, kValue});
  Add(t, kPairRest, kComma, {kComma, kPair, kPairRest});
  Add(t, kPairRest, kObjectClose, {});
  Add(t, kString, kQuote, {kQuote, kCharSeq, kQuote});
  Add(t, kValue, kQuote, {kString});
  Add(t, kValue, kArrayOpen, {kArray});
  Add(t, kValue, kObjectOpen, {kObject});
  Add(t, kValue, kNumber, {kNumber});
  Add(t, kValue, kTrue, {kTrue});
  Add(t, kValue, kFalse, {kFalse});
  Add(t, kValue, kNull, {kNull});
  Add(t, kValueRest, kComma, {kComma, kValue, kValueRest});
  Add(t, kValueRest, kArrayClose, {});
  return t;
}();

// The grammar table closed under leftmost expansion: for a rule on top of the stack and an
// input token, every symbol the expansions push (in push order) down to the terminal that then
// matches the input, and whether a pair was expanded on the way (the only rule with an effect of
// its own). Only the rest rules have empty productions, and only at the start of a chain.
struct Expansion {
  enum Kind : uint8_t { kInvalid, kEmpty, kMatch } kind = kInvalid;
  bool pair = false;
  uint8_t count = 0;
  uint8_t pushed[8] = {};
};

using ExpansionTable = std::array<std::array<Expansion, kInputs>, kRules>;

constexpr ExpansionTable kExpansions = [] {
  ExpansionTable t{};
  for (int rule = kText; rule <= kString; ++rule) {
    for (int input = 0; input < kInputs; ++input) {
      Expansion& e = t[rule - kText][input];
      int symbol = rule;
      while (symbol >= kText && symbol <= kString) {
        const Production& p = kGrammar[symbol - kText][input];
        if (!p.valid) break;
        if (p.count == 0) {
          e.kind = Expansion::kEmpty;
          break;
        }
        if (symbol == kPair) e.pair = true;
        for (int i = p.count - 1; i > 0; --i) e.pushed[e.count++] = p.symbols[i];
        symbol = p.symbols[0];
      }
      if (symbol == input) e.kind = Expansion::kMatch;
    }
  }
  return t;
}();

[[noreturn]] void InvalidToken(int input) {
  throw JsonException("Invalid token '" + P::Name(input) + "' in input string");
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : lexer_(text) {
  stack_.resize(64);
  stack_[depth_++] = kEnd;
  stack_[depth_++] = kText;
}

void JsonReader::Close() { end_of_input_ = true; }

bool JsonReader::ReadToken() {
  if (end_of_input_) return false;
  if (!lexer_.NextToken()) {
    Close();
    return false;
  }
  current_token_ = lexer_.Token();
  current_input_ = InputSymbol(current_token_);
  return true;
}

bool JsonReader::Read() {
  if (end_of_input_) return false;
  if (end_of_json_) {
    end_of_json_ = false;
    depth_ = 0;
    stack_[depth_++] = kEnd;
    stack_[depth_++] = kText;
  }
  parser_in_string_ = false;
  parser_return_ = false;
  token_ = JsonToken::None;
  text_ = {};
  if (!read_started_) {
    read_started_ = true;
    if (!ReadToken()) return false;
  }
  uint8_t* stack = stack_.data();
  size_t depth = depth_;
  for (;;) {
    if (parser_return_) {
      if (stack[depth - 1] == kEnd) end_of_json_ = true;
      depth_ = depth;
      return true;
    }
    uint8_t symbol = stack[--depth];
    // A rule is expanded down to the terminal that matches the input in one step.
    while (symbol >= kText && symbol <= kString) {
      const Expansion& e = kExpansions[symbol - kText][current_input_];
      if (e.kind == Expansion::kInvalid) InvalidToken(current_token_);
      if (e.kind == Expansion::kEmpty) {
        symbol = stack[--depth];
        continue;
      }
      // The stack keeps room for a whole expansion above its top.
      if (depth + 2 * sizeof e.pushed > stack_.size()) {
        stack_.resize(stack_.size() * 2);
        stack = stack_.data();
      }
      std::memcpy(stack + depth, e.pushed, sizeof e.pushed);
      depth += e.count;
      if (e.pair) token_ = JsonToken::PropertyName;
      symbol = current_input_;
    }
    ProcessSymbol(symbol);
    if (symbol != current_input_) InvalidToken(current_token_);
    if (!ReadToken()) {
      depth_ = depth;
      if (stack[depth - 1] != kEnd) throw JsonException("Input doesn't evaluate to proper JSON text");
      return parser_return_;
    }
  }
}

inline void JsonReader::ProcessSymbol(uint8_t symbol) {
  switch (symbol) {
    case kArrayOpen: token_ = JsonToken::ArrayStart; parser_return_ = true; break;
    case kArrayClose: token_ = JsonToken::ArrayEnd; parser_return_ = true; break;
    case kObjectOpen: token_ = JsonToken::ObjectStart; parser_return_ = true; break;
    case kObjectClose: token_ = JsonToken::ObjectEnd; parser_return_ = true; break;
    case kQuote:
      if (parser_in_string_) {
        parser_in_string_ = false;
        parser_return_ = true;
      } else {
        if (token_ == JsonToken::None) token_ = JsonToken::String;
        parser_in_string_ = true;
      }
      break;
    case kCharSeq: text_ = lexer_.StringValue(); break;
    case kFalse: token_ = JsonToken::Boolean; bool_ = false; parser_return_ = true; break;
    case kTrue: token_ = JsonToken::Boolean; bool_ = true; parser_return_ = true; break;
    case kNull: token_ = JsonToken::Null; parser_return_ = true; break;
    case kNumber: ProcessNumber(lexer_.StringValue()); parser_return_ = true; break;
    case kPair: token_ = JsonToken::PropertyName; break;
    default: break;
  }
}

namespace {

bool NonZeroDigits(std::string_view number) {
  for (char c : number) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

}  // namespace

// Decimals become 32-bit floats when they fit and stay non-zero, else 64-bit ones; integers the narrowest of
// 32 and 64 bits, and a 64-bit float beyond that.
void JsonReader::ProcessNumber(std::string_view number) {
  const NumberText::Decimal* digits = lexer_.Number();
  if (lexer_.NumberIsDecimal()) {
    if (digits ? !digits->exponent_digits : number.back() == '+' || number.back() == '-') {
      throw JsonException("Invalid number '" + std::string(number) + "' in input string");
    }
    if ((digits && NumberText::NearestFloat(*digits, float_)) || NumberText::ParseReal(number, float_)) {
      // A float would turn a tiny decimal into zero: only a double keeps it.
      if (float_ != 0 || !NonZeroDigits(number)) {
        token_ = JsonToken::Float;
        return;
      }
    }
    if (NumberText::ParseReal(number, double_)) {
      token_ = JsonToken::Double;
      return;
    }
    throw JsonException("Number '" + std::string(number) + "' out of range in input string");
  }
  if (digits && !digits->truncated && digits->exponent == 0) {
    // At most fifteen digits: the value is exact.
    long_ = digits->negative ? -static_cast<int64_t>(digits->digits) : static_cast<int64_t>(digits->digits);
  } else if (std::from_chars(number.data(), number.data() + number.size(), long_).ec != std::errc()) {
    if (!NumberText::ParseReal(number, double_)) {
      throw JsonException("Number '" + std::string(number) + "' out of range in input string");
    }
    token_ = JsonToken::Double;
    return;
  }
  token_ = long_ >= INT32_MIN && long_ <= INT32_MAX ? JsonToken::Int : JsonToken::Long;
}

JsonValue JsonReader::Value() const {
  switch (token_) {
    case JsonToken::PropertyName:
    case JsonToken::String: return std::string(text_);
    case JsonToken::Boolean: return bool_;
    case JsonToken::Int: return IntValue();
    case JsonToken::Long: return long_;
    case JsonToken::Float: return float_;
    case JsonToken::Double: return double_;
    default: return std::monostate{};
  }
}

}  // namespace ZyPlugin::Data::Json
