/*
 * Checks the writer both through whole nodes (ToString and ToFormatString) and by hand-made call
 * sequences on a JsonWriter. The node tests cover layout, escaping, numbers and cycles, some of
 * them parsing text back. The hand-made ones cover call order, indentation and the two places
 * output can go. Tables of cases label each failure with its text or name.
 */
#include "foundation/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::Json {
namespace {

TEST(JsonWriterTest, CompactAndPrettyLayout) {
  auto object = JObject::New({{"a", 1}, {"b", true}, {"c", nullptr}, {"d", JArray::New()}});
  EXPECT_EQ(object->ToString(), R"({"a":1,"b":true,"c":null,"d":[]})");
  // An empty container still takes two lines when pretty, because closing always writes a line
  // feed: d ends as a bracket, a line feed, a tab and a bracket.
  EXPECT_EQ(object->ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": true,\n\t\"c\": null,\n\t\"d\": [\n\t]\n}");
  auto nested = JObject::Parse(R"({"a":1,"b":[1,2]})");
  EXPECT_EQ(nested->ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t]\n}");
  EXPECT_EQ(JObject::New()->ToFormatString(), "{\n}");
  EXPECT_EQ(JArray::Parse(R"([[],{"x":{}}])")->ToFormatString(),
            "[\n\t[\n\t],\n\t{\n\t\t\"x\": {\n\t\t}\n\t}\n]");
}

TEST(JsonWriterTest, StringsAreWrittenInAscii) {
  struct Case {
    std::string text;
    const char* json;
  };
  // Texts with control bytes are built with an explicit length where needed: a plain literal would
  // stop at the zero byte and test an empty string.
  const Case cases[] = {
      {"\xC3\xA9\t\"", R"(["\u00E9\t\""])"},
      {"a/b\\c", R"(["a/b\\c"])"},
      {"\b\f\n\r", R"(["\b\f\n\r"])"},
      {std::string("\x01\x1F\x7F", 3), R"(["\u0001\u001F\u007F"])"},
      {std::string("\0", 1), R"(["\u0000"])"},
      {"\xE4\xB8\xAD\xF0\x9F\x98\x80", R"(["\u4E2D\uD83D\uDE00"])"},
      // Bytes that are not UTF-8 read as U+FFFD, one each.
      {"a\xFF\xC3(", R"(["a\uFFFD\uFFFD("])"},
      {"\xF0\x9F\x98", R"(["\uFFFD\uFFFD\uFFFD"])"},
  };
  // Each text is wrapped in an array because the writer takes no bare string as the root.
  for (const Case& c : cases) EXPECT_EQ(JArray::New({c.text})->ToString(), c.json) << c.json;
  // Property names go through the same escaping as values.
  EXPECT_EQ(JObject::New({{"k\xC3\xA9", 1}})->ToString(), R"({"k\u00E9":1})");
}

TEST(JsonWriterTest, NumbersRoundTripThroughTheirText) {
  auto array = JArray::New({0.1, 1.0, 1.5f, 3000000000LL, -7});
  // 1.0 keeps its fraction in the text; written as 1 it would not read back as a decimal.
  EXPECT_EQ(array->ToString(), "[0.1,1.0,1.5,3000000000,-7]");
  auto back = JArray::Parse(array->ToString());
  // 64-bit floats come back as 32-bit ones: the reader keeps decimals as floats when they fit.
  EXPECT_EQ(typeid(*(*back)[0]), typeid(JFloat));
  // The expected value is 0.1f, since the double 0.1 is a different number from the nearest float.
  EXPECT_EQ((*back)[0]->AsFloat(), 0.1f);
  EXPECT_EQ(typeid(*(*back)[1]), typeid(JFloat));
  // 3000000000 is above the 32-bit maximum of 2147483647, so it needs the 64-bit type.
  EXPECT_EQ(typeid(*(*back)[3]), typeid(JLong));
  // Values without a JSON form keep the text readable.
  auto odd = JArray::New({std::nan(""), static_cast<float>(HUGE_VAL), -HUGE_VAL});
  EXPECT_EQ(odd->ToString(), "[null,null,null]");
  EXPECT_NE(JArray::Parse(odd->ToString()), nullptr);
}

// In each case the last step is the one refused, and the exact message tells which check caught
// it.
TEST(JsonWriterTest, MisuseIsRefused) {
  struct Case {
    const char* name;
    std::function<void(JsonWriter&)> steps;
    const char* error;
  };
  const Case cases[] = {
      {"value alone", [](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
      {"second root", [](JsonWriter& w) { w.WriteArrayStart(); w.WriteArrayEnd(); w.WriteArrayStart(); },
       "A complete JSON symbol has already been written"},
      {"array end outside", [](JsonWriter& w) { w.WriteObjectStart(); w.WriteArrayEnd(); }, "Can't close an array here"},
      {"object end outside", [](JsonWriter& w) { w.WriteArrayStart(); w.WriteObjectEnd(); }, "Can't close an object here"},
      {"object end with value due",
       [](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WriteObjectEnd(); },
       "Can't close an object here"},
      {"container without name", [](JsonWriter& w) { w.WriteObjectStart(); w.WriteArrayStart(); }, "Expected a property"},
      {"name in array", [](JsonWriter& w) { w.WriteArrayStart(); w.WritePropertyName("a"); }, "Can't add a property here"},
      {"name twice",
       [](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WritePropertyName("b"); },
       "Can't add a property here"},
      {"value without name", [](JsonWriter& w) { w.WriteObjectStart(); w.Write("v"); }, "Can't add a value here"},
  };
  for (const Case& c : cases) {
    // A fresh writer per case, as the earlier steps leave open containers behind.
    JsonWriter writer;
    try {
      c.steps(writer);
      // Reached only when nothing was thrown. It records the failure without stopping, so the
      // remaining cases still run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const JsonException& e) {
      EXPECT_STREQ(e.what(), c.error) << c.name;
    }
  }
}

TEST(JsonWriterTest, AnIndentValueBelowOneIsRefused) {
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  writer.WriteArrayStart();
  // The writer is used further after these refusals, which shows that they change nothing.
  for (int tabs : {0, -1}) EXPECT_THROW(writer.SetIndentValue(tabs), JsonException);
  // Changed while the array is open: the current indentation goes from 1 to 2, and closing takes 2
  // away, so the last bracket has no tab.
  writer.SetIndentValue(2);
  writer.Write(1);
  writer.WriteArrayEnd();
  EXPECT_EQ(writer.IndentValue(), 2);
  EXPECT_EQ(writer.ToString(), "[\n\t\t1\n]");
}

TEST(JsonWriterTest, WritesByHandIntoTheCallersText) {
  // The writer starts at offset 7 of this text, so no line feed comes between the prefix and the
  // brace.
  std::string out = "prefix ";
  JsonWriter writer(out);
  writer.SetPrettyPrint(true);
  writer.WriteObjectStart();
  writer.WritePropertyName("n");
  // The largest 64-bit unsigned value, which would not fit the signed overload.
  writer.Write(uint64_t{18446744073709551615ull});
  writer.WritePropertyName("s");
  // The cast picks the const char* overload, which turns a null pointer into JSON null.
  writer.Write(static_cast<const char*>(nullptr));
  writer.WriteObjectEnd();
  EXPECT_EQ(out, "prefix {\n\t\"n\": 18446744073709551615,\n\t\"s\": null\n}");
  EXPECT_EQ(writer.ToString(), "");

  JsonWriter own;
  own.SetIndentValue(2);
  own.SetPrettyPrint(true);
  own.WriteArrayStart();
  own.Write(1.5);
  own.WriteArrayEnd();
  EXPECT_EQ(own.ToString(), "[\n\t\t1.5\n]");
  // Drops the text but not the settings: the empty array below is still written over two lines.
  own.Reset();
  own.WriteArrayStart();
  own.WriteArrayEnd();
  EXPECT_EQ(own.ToString(), "[\n]");
}

TEST(JsonWriterTest, ANodeThatContainsItselfIsRefused) {
  auto object = JObject::New();
  object->Set("self", object);
  EXPECT_THROW(object->ToString(), JsonException);
  object->Remove("self");
  auto array = JArray::New();
  // A longer loop: array holds inner, which holds array. The repeat is found only on the second
  // visit to array, one level down.
  auto inner = JArray::New({array});
  array->Add(inner);
  try {
    array->ToString();
    ADD_FAILURE();
  } catch (const JsonException& e) {
    EXPECT_STREQ(e.what(), "A JSON node can't contain itself");
  }
  // The same node twice, side by side, is no cycle; and a refused write leaves nodes writable.
  array->Clear();
  auto shared = JObject::New({{"x", 1}});
  // The mark on shared is released after its first copy is written, so the second copy can take it
  // again.
  auto pair = JArray::New({shared, shared});
  EXPECT_EQ(pair->ToString(), R"([{"x":1},{"x":1}])");
  // Both nodes took part in the refused write, so this passes only if the exception cleared both
  // marks. The array inside is empty by now, hence the inner pair of brackets.
  EXPECT_EQ(inner->ToString(), "[[]]");
  inner->Clear();
  array->Clear();
}

}  // namespace
}  // namespace ZyPlugin::Data::Json
