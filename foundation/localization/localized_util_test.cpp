/*
 * Checks lookup, formatting, marker replacement and script detection. The fixture merges a small
 * table from memory straight into the global dictionary, so no resource files take part, and each
 * lookup runs from T through the formatting in LocalizedDict to the marker replacement.
 */
#include "foundation/localization/localized_util.h"

#include <gtest/gtest.h>

#include "engine/core/test_world.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_table.h"

namespace {

using Engine::LogLevel;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Localization::MergeTextTable;

class LocalizedUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MergeTextTable("T", R"({"two":"a$$$b","args":"{0} then {1}$$${0}","empty":"","braces":"{{{0}}}",
                          "bad":"x{0","lone":"x}y","word":"{w}","three":"{0}{1}{2}"})",
                   LocalizedDict::Ins().Dict);
  }
  Engine::TestWorld world;
};

TEST_F(LocalizedUtilTest, ReplacesMarkerAfterFormatting) {
  EXPECT_EQ(LocalizedUtil::T("two"), "a\r\nb");
  EXPECT_EQ(LocalizedUtil::T("args", "x", 2), "x then 2\r\nx");
  // The argument's own "$$$" turns into a line break as well, and does so twice because {0} occurs
  // twice.
  EXPECT_EQ(LocalizedUtil::ToLocalized("args", std::string("p$$$q"), 'c'), "p\r\nq then c\r\np\r\nq");
  // A ready-made vector is taken as the whole argument list; the template overload excludes it, or
  // it would be wrapped as a single argument.
  EXPECT_EQ(LocalizedUtil::T("args", std::vector<std::any>{true, -3L}), "True then -3\r\nTrue");
  // "{{" and "}}" are literal braces, so "{{{0}}}" reads as a brace, the argument and a brace.
  EXPECT_EQ(LocalizedUtil::T("braces", 7), "{7}");
  EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
}

TEST_F(LocalizedUtilTest, MissingOrEmptyGivesTheKeyUnformatted) {
  EXPECT_EQ(LocalizedUtil::T("nope", 1), "nope");
  EXPECT_EQ(LocalizedUtil::T("empty"), "empty");
  // One error for each of the two lookups, the missing key and the empty text.
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "没有找到相应的本地化字符串:nope"));
}

// A text that cannot take its arguments is shown as it stands, markers still replaced.
TEST_F(LocalizedUtilTest, BadFormatsAreLoggedAndShownUnformatted) {
  struct Case {
    const char* key;
    std::vector<std::any> args;
    const char* expected;
  };
  // In order: an unclosed brace, a lone closing brace, a word in place of an index, too few
  // arguments (twice), and an argument of a type that cannot be formatted.
  const Case cases[] = {
      {"bad", {1}, "x{0"},
      {"lone", {1}, "x}y"},
      {"word", {1}, "{w}"},
      {"args", {"only one"}, "{0} then {1}\r\n{0}"},
      {"three", {1, 2}, "{0}{1}{2}"},
      {"args", {std::vector<int>{}, 1}, "{0} then {1}\r\n{0}"},
  };
  for (const Case& c : cases) {
    world.log().Clear();
    EXPECT_EQ(LocalizedUtil::T(c.key, c.args), c.expected) << c.key;
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, std::string("本地化字符串格式化失败:") + c.key)) << c.key;
  }
}

// German writes 1.5 with a decimal comma; going back to unkonwn restores en-US and its point.
TEST_F(LocalizedUtilTest, NumbersFollowTheCulture) {
  Localization::SetLanguage(LanguageEnum::de);
  EXPECT_EQ(LocalizedUtil::T("args", 1.5, -2), "1,5 then -2\r\n1,5");
  Localization::SetLanguage(LanguageEnum::unkonwn);
  EXPECT_EQ(LocalizedUtil::T("args", 1.5f, 0.1), "1.5 then 0.1\r\n1.5");
}

TEST(LocalizedUtil, NewLinesAndScripts) {
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
  // Of four dollar signs the first three are taken as the marker and the last one stays.
  EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$$$c"), "a\r\nb\r\n$c");
  EXPECT_TRUE(LocalizedUtil::ContainChinese("abc中"));
  // Hangul syllables lie above U+9FA5, so Korean text counts as neither Chinese nor English.
  EXPECT_FALSE(LocalizedUtil::ContainChinese("abc한국"));
  EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("한x"));
  EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("한국 123"));
}

}  // namespace
