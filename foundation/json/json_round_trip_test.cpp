// Inputs the fuzzer found, kept so the faults stay mended: each either fails with JsonException
// or reads as a tree whose written text reads back to the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/json/json.h"

namespace ZyPlugin::Data::Json {
namespace {

bool HasDouble(const JToken& node) {
  if (typeid(node) == typeid(JDouble)) return true;
  if (auto* collection = dynamic_cast<const JCollection*>(&node)) {
    for (const auto& child : collection->Tokens()) {
      if (HasDouble(*child)) return true;
    }
  }
  return false;
}

void ExpectStableRoundTrip(const std::string& input, const std::string& label) {
  JToken::Ptr tree;
  try {
    tree = JToken::Parse(input);
  } catch (const JsonException&) {
    return;
  }
  if (!tree) return;
  std::string first = tree->ToString();
  JToken::Ptr again = JToken::Parse(first);
  ASSERT_NE(again, nullptr) << label;
  std::string second = again->ToString();
  // A 64-bit float that fits a 32-bit one reads back as one, once.
  if (second != first) {
    EXPECT_TRUE(HasDouble(*tree)) << label << ": " << first << " became " << second;
    EXPECT_EQ(JToken::Parse(second)->ToString(), second) << label;
  }
  EXPECT_EQ(JToken::Parse(tree->ToFormatString())->ToString(), second) << label;
}

TEST(JsonRoundTripTest, FuzzFindingsStayMended) {
  std::filesystem::path dir = std::filesystem::path(ZY_SOURCE_DIR) / "foundation/json/testdata/fuzz";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ExpectStableRoundTrip(text.str(), entry.path().filename().string());
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST(JsonRoundTripTest, TextThatIsNotUtf8ReadsAsReplacementCharacters) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {"[\"a\xC3(b\"]", "a\xEF\xBF\xBD(b"},
      {"[\"\xE4\xB8\"]", "\xEF\xBF\xBD"},
      {"[\"\xC0\x80\"]", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"[\"\xED\xA0\x80\"]", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"[\"\xF4\x90\x80\x80\"]", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"['x\xFFy\\n']", "x\xEF\xBF\xBDy\n"},
      {"[\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"]", "\xE4\xB8\xAD\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(JArray::Parse(c.json)->First()->AsString(), c.text) << c.json;
  // Keys that differ only in bytes that are not text are one key.
  auto object = JObject::Parse("{\"\xAD\":1,\"\x9E\":2}");
  EXPECT_EQ(object->ToString(), R"({"\uFFFD":2})");
}

}  // namespace
}  // namespace ZyPlugin::Data::Json
