// Inputs the fuzzer found, kept so the faults stay mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/json/json.h"
#include "foundation/json/round_trip_check.h"

namespace ZyPlugin::Data::Json {
namespace {

TEST(JsonRoundTripTest, FuzzFindingsStayMended) {
  std::filesystem::path dir = std::filesystem::path(ZY_SOURCE_DIR) / "foundation/json/testdata/fuzz";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(RoundTripCheck::Fault(text.str()), "") << entry.path().filename();
    ++count;
  }
  EXPECT_GT(count, 0);
}

// Numbers read, written and read again keep their value and their text from the first write on.
TEST(JsonRoundTripTest, NumbersDoNotDriftThroughStoredText) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"[1.5,0.1,1.0,1E-05,1E+20,100.0,-0.0]", "[1.5,0.1,1.0,1E-05,1E+20,100.0,-0.0]"},
      {"[1E+28]", "[9.999999E+27]"},  // the float nearest to 1E+28, whose 7 digits read back to it
      {"[1712345678.5]", "[1.7123457E+09]"},
      {"[16777216.0,3.4028235E+38]", "[1.6777216E+07,3.4028235E+38]"},
      {"[1.7976931348623157E+308,-4.9406564584124654E-324]", "[1.7976931348623157E+308,-4.94065645841247E-324]"},
      {"[1e-50,-1e-78]", "[1E-50,-1E-78]"},
      {"[1e39,0.30000000000000004]", "[1E+39,0.3]"},
  };
  for (const Case& c : cases) {
    auto tree = JToken::Parse(c.text);
    ASSERT_NE(tree, nullptr) << c.text;
    EXPECT_EQ(tree->ToString(), c.written) << c.text;
    auto back = JToken::Parse(tree->ToString());
    ASSERT_NE(back, nullptr) << c.text;
    EXPECT_TRUE(RoundTripCheck::Same(*tree, *back)) << c.text;
    EXPECT_EQ(back->ToString(), c.written) << c.text;
    EXPECT_EQ(RoundTripCheck::Fault(c.text), "") << c.text;
  }
  // A double of the model that fits a float reads back as that float.
  auto wide = JArray::New({0.30000000000000004, 1e300});
  EXPECT_EQ(wide->ToString(), "[0.30000000000000004,1E+300]");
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
