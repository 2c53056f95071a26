/*
 * Pins down which JSON texts are accepted, how numbers, strings and keys come out, and the exact
 * message of each refusal. Most tests go through the Parse functions of the tree classes and
 * inspect the resulting nodes; the last one drives JsonReader directly, token by token.
 */
#include "foundation/json/json_reader.h"

#include <gtest/gtest.h>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::Json {
namespace {

// Returns the message of the JsonException raised by parsing. The fixed text at the end also
// covers a null result, and exceptions of other kinds pass through to the test.
std::string ParseError(std::string_view text) {
  try {
    JToken::Parse(text);
  } catch (const JsonException& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(JsonReaderTest, MalformedTextFailsWithItsMessage) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Punctuation is reported by its character code: 93 is ], 125 is }, 58 is a colon and 34 is the
  // double quote. Errors about a character come from the lexer, errors about a token from the
  // grammar. The blank after true, 5 and the like matters, because it lets the token finish and
  // reach the grammar, which wants an object or array at the top.
  const Case cases[] = {
      {"[1,]", "Invalid token '93' in input string"},
      {"{\"a\":1,}", "Invalid token '125' in input string"},
      {"{a:1}", "Invalid character 'a' in input string"},
      {"[01]", "Invalid character '1' in input string"},
      {"[+1]", "Invalid character '+' in input string"},
      {"[.5]", "Invalid character '.' in input string"},
      {"[NaN]", "Invalid character 'N' in input string"},
      {"[True]", "Invalid character 'T' in input string"},
      {"[1 2]", "Invalid token 'Number' in input string"},
      {"{\"a\" 1}", "Invalid token 'Number' in input string"},
      {"[\"a\":1]", "Invalid token '58' in input string"},
      {"\"abc\" ", "Invalid token '34' in input string"},
      {"true ", "Invalid token 'True' in input string"},
      {"false ", "Invalid token 'False' in input string"},
      {"null ", "Invalid token 'Null' in input string"},
      {"5 ", "Invalid token 'Number' in input string"},
      {"{} z", "Invalid character 'z' in input string"},
      {"[1.]", "Invalid character ']' in input string"},
      {"[1e]", "Invalid character ']' in input string"},
      {"[\"\\x\"]", "Invalid character 'x' in input string"},
      {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
      {"[/x]", "Invalid character 'x' in input string"},
      {"[tru]", "Invalid character ']' in input string"},
      {"[é]", "Invalid character 'é' in input string"},
      {"[", "Input doesn't evaluate to proper JSON text"},
      {"{\"a\":", "Input doesn't evaluate to proper JSON text"},
      {"[\"abc", "Input doesn't evaluate to proper JSON text"},
      {"[1", "Input doesn't evaluate to proper JSON text"},
      {"[1,2", "Input doesn't evaluate to proper JSON text"},
      {"[/* open", "Input doesn't evaluate to proper JSON text"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error) << c.text;
}

// When no token is completed, the first Read returns false before the grammar is consulted, so the
// result is nullptr and not an error. A bare 5 belongs here because nothing after it ends the
// number.
TEST(JsonReaderTest, TextWithoutAWholeTokenReadsAsNothing) {
  for (const char* text : {"", "  \t\r\n", "// only a comment", "/* block */", "5", "-12.5e3", "tru"}) {
    EXPECT_EQ(JToken::Parse(text), nullptr) << text;
  }
}

TEST(JsonReaderTest, OnlyTheFirstValueAndOneTokenAfterItAreRead) {
  // The reader fetches one token of lookahead after the closing bracket. That token must be
  // lexically valid, but it is not matched against the grammar, so a stray ] or an opening quote
  // does no harm.
  for (const char* text : {"{} ]", "{}{}", "{} {\"a\":", "[] 5", "[]\"x"}) {
    auto node = JToken::Parse(text);
    ASSERT_NE(node, nullptr) << text;
    EXPECT_EQ(node->Count(), 0) << text;
  }
}

TEST(JsonReaderTest, NumbersGetTheNarrowestClass) {
  auto o = JObject::Parse(R"({"a":1.5,"b":1e3,"c":3,"d":3000000000,"e":1e39,"f":-2147483648,
      "g":9223372036854775807,"h":0.1,"i":-0,"j":1E-50,"k":1e-400,"l":18446744073709551616})");
  ASSERT_NE(o, nullptr);
  // typeid on the dereferenced node yields its dynamic class, so this tells JInt from JLong even
  // where the values would compare equal.
  auto is = [&](const char* key, const std::type_info& type) { return typeid(*(*o)[key]) == type; };
  EXPECT_TRUE(is("a", typeid(JFloat)));
  EXPECT_EQ((*o)["a"]->AsFloat(), 1.5f);
  // The exponent makes 1e3 a decimal, so it becomes a float although its value is whole.
  EXPECT_TRUE(is("b", typeid(JFloat)));
  EXPECT_EQ((*o)["b"]->AsFloat(), 1000.0f);
  EXPECT_TRUE(is("c", typeid(JInt)));
  // 3000000000 exceeds INT32_MAX, which is 2147483647.
  EXPECT_TRUE(is("d", typeid(JLong)));
  EXPECT_EQ((*o)["d"]->AsLong(), 3000000000LL);
  // 1e39 is above the largest float, about 3.4e38, so the 64-bit parse takes over.
  EXPECT_TRUE(is("e", typeid(JDouble)));
  EXPECT_EQ((*o)["e"]->AsDouble(), 1e39);
  EXPECT_TRUE(is("f", typeid(JInt)));
  EXPECT_EQ((*o)["f"]->AsInt(), INT32_MIN);
  EXPECT_TRUE(is("g", typeid(JLong)));
  EXPECT_EQ((*o)["g"]->AsLong(), INT64_MAX);
  // Decimals keep only 32-bit precision.
  EXPECT_TRUE(is("h", typeid(JFloat)));
  EXPECT_EQ((*o)["h"]->AsDouble(), static_cast<double>(0.1f));
  // Without a point or exponent, -0 is read as an integer and loses its sign.
  EXPECT_TRUE(is("i", typeid(JInt)));
  // A decimal that a float would turn into zero is a double; too small for that as well, a double zero.
  EXPECT_TRUE(is("j", typeid(JDouble)));
  EXPECT_EQ((*o)["j"]->AsDouble(), 1e-50);
  EXPECT_TRUE(is("k", typeid(JDouble)));
  EXPECT_EQ((*o)["k"]->AsDouble(), 0.0);
  // Beyond 64 bits an integer becomes a 64-bit float rather than 0.
  EXPECT_TRUE(is("l", typeid(JDouble)));
  EXPECT_EQ((*o)["l"]->AsDouble(), 18446744073709551616.0);
}

TEST(JsonReaderTest, TinyDecimalsStayNonZero) {
  struct Case {
    const char* text;
    bool isDouble;
    double value;
  };
  // The smallest non-zero float is about 1.4e-45. 1e-46 would round to zero and so becomes a
  // double, while 1e-40 still fits as a subnormal float. In -0.0e-99 the nines belong to the
  // exponent and do not count as non-zero digits, so it stays a float zero.
  const Case cases[] = {
      {"1e-50", true, 1e-50},     {"-1e-78", true, -1e-78},  {"1e-46", true, 1e-46},
      {"0.000000000000000000000000000000000000000000000001", true, 1e-48},
      {"1e-40", false, 1e-40f},   {"1.401298E-45", false, 0x1p-149f},
      {"0.0", false, 0.0},        {"-0.0e-99", false, 0.0},  {"0e-999", false, 0.0},
  };
  for (const Case& c : cases) {
    auto a = JArray::Parse(std::string("[") + c.text + "]");
    ASSERT_NE(a, nullptr) << c.text;
    const JToken& n = *(*a)[0];
    EXPECT_EQ(typeid(n) == typeid(JDouble), c.isDouble) << c.text;
    // Negative and positive zero compare equal, so the sign of a zero is not checked here.
    EXPECT_EQ(n.AsDouble(), c.value) << c.text;
  }
}

TEST(JsonReaderTest, NumbersWithoutAJsonValueAreRefused) {
  EXPECT_EQ(ParseError("[1e400]"), "Number '1e400' out of range in input string");
  EXPECT_EQ(ParseError("[-1.5e+999]"), "Number '-1.5e+999' out of range in input string");
  EXPECT_EQ(ParseError("[1e+]"), "Invalid number '1e+' in input string");
  EXPECT_EQ(ParseError("[2E-,3]"), "Invalid number '2E-' in input string");
  // Four hundred nines overflow 64-bit integers and then also the double tried next, which ends
  // near 1.8e308.
  std::string huge = "[" + std::string(400, '9') + "]";
  EXPECT_EQ(ParseError(huge), "Number '" + huge.substr(1, 400) + "' out of range in input string");
}

TEST(JsonReaderTest, StringsAndCommentsAsTheLexerTakesThem) {
  // A string ends at the same kind of quote that opened it, so the other kind may stand inside
  // unescaped. A raw tab is accepted as well.
  auto o = JObject::Parse("/* a */ {'a' : 'p\"q', // line\n \"b\":\"it's\", \"c\":\"tab\there\",\n"
                          " \"d\":\"\\\"\\'\\\\\\/\\b\\f\\n\\r\\t\", \"e\":\"\\u00e9\\u00C9\", \"f\":''} /* after */");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ((*o)["a"]->AsString(), "p\"q");
  EXPECT_EQ((*o)["b"]->AsString(), "it's");
  EXPECT_EQ((*o)["c"]->AsString(), "tab\there");
  EXPECT_EQ((*o)["d"]->AsString(), "\"'\\/\b\f\n\r\t");
  // Hex digits of either case work, and the characters come out as two UTF-8 bytes each.
  EXPECT_EQ((*o)["e"]->AsString(), "\xC3\xA9\xC3\x89");
  EXPECT_EQ((*o)["f"]->AsString(), "");
  EXPECT_EQ(o->Keys(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST(JsonReaderTest, SurrogateEscapesPairUpOrStayAlone) {
  auto a = JArray::Parse(R"(["\ud83d\ude00", "\ud83d", "\ude00x", "\ud83d\u0041"])");
  ASSERT_NE(a, nullptr);
  // The halves D83D and DE00 combine to U+1F600, which takes four UTF-8 bytes; a lone half is kept
  // as three bytes of its own.
  EXPECT_EQ((*a)[0]->AsString(), "\xF0\x9F\x98\x80");
  EXPECT_EQ((*a)[1]->AsString(), "\xED\xA0\xBD");
  EXPECT_EQ((*a)[2]->AsString(), "\xED\xB8\x80x");
  // The literal is split because A is a hex digit and would otherwise be taken into the escape
  // before it.
  EXPECT_EQ((*a)[3]->AsString(), "\xED\xA0\xBD" "A");
  // A lone half survives writing and reading again.
  EXPECT_EQ(a->ToString(), R"(["\uD83D\uDE00","\uD83D","\uDE00x","\uD83DA"])");
  EXPECT_EQ(JArray::Parse(a->ToString())->ToString(), a->ToString());
}

TEST(JsonReaderTest, RepeatedKeyKeepsTheLastValueInTheFirstPlace) {
  auto o = JObject::Parse(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(o->ToString(), R"({"a":3,"b":2})");
  std::string big = "{";
  for (int i = 0; i < 40; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // k7 comes again after forty distinct keys, so the count must stay 40 and the key must keep
  // position 7.
  big += "\"k7\":\"again\"}";
  auto b = JObject::Parse(big);
  EXPECT_EQ(b->Count(), 40);
  EXPECT_EQ((*b)["k7"]->AsString(), "again");
  EXPECT_EQ(b->Keys()[7], "k7");
}

TEST(JsonReaderTest, NestingBeyond512LevelsIsRefused) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NE(JToken::Parse(nested(512)), nullptr);
  EXPECT_EQ(ParseError(nested(513)), "Nesting deeper than 512 levels in input string");
  // These brackets are also unclosed, yet the depth message wins, so the limit acts during reading
  // and not after the end is reached.
  EXPECT_EQ(ParseError(std::string(100000, '[')), "Nesting deeper than 512 levels in input string");
}

TEST(JsonReaderTest, PullsTokensWithTheirValues) {
  JsonReader reader(R"({"k":[1,5000000000,2.5,1e39,"s",true,null]})");
  std::vector<JsonToken> tokens;
  std::vector<JsonValue> values;
  while (reader.Read()) {
    tokens.push_back(reader.Token());
    // Value copies the text into a std::string, so stored entries survive the next Read. Brackets
    // and null add an empty variant, which keeps both vectors aligned by index.
    values.push_back(reader.Value());
  }
  EXPECT_EQ(tokens, (std::vector<JsonToken>{JsonToken::ObjectStart, JsonToken::PropertyName, JsonToken::ArrayStart,
                                            JsonToken::Int, JsonToken::Long, JsonToken::Float, JsonToken::Double,
                                            JsonToken::String, JsonToken::Boolean, JsonToken::Null,
                                            JsonToken::ArrayEnd, JsonToken::ObjectEnd}));
  EXPECT_EQ(std::get<std::string>(values[1]), "k");
  EXPECT_EQ(std::get<int32_t>(values[3]), 1);
  EXPECT_EQ(std::get<int64_t>(values[4]), 5000000000LL);
  EXPECT_EQ(std::get<float>(values[5]), 2.5f);
  EXPECT_EQ(std::get<double>(values[6]), 1e39);
  EXPECT_EQ(std::get<std::string>(values[7]), "s");
  EXPECT_EQ(std::get<bool>(values[8]), true);
  // Fetching the lookahead after the last bracket already found the end of the text.
  EXPECT_TRUE(reader.EndOfInput());
}

}  // namespace
}  // namespace ZyPlugin::Data::Json
