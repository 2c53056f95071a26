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
