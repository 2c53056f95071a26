/*
 * Runs LocalizedDict first over text tables written to temporary folders, then over the tables the
 * app ships. The fixture points the resource root at an empty folder and selects German, so each
 * of its tests decides which language folder holds which table. The shipped-table test does
 * without the fixture, as it sets no resource roots and makes a world for each language.
 */
#include "foundation/localization/localized_dict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/resources.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_util.h"
#include "foundation/util/test_temp_dir.h"

namespace {

using Engine::LogLevel;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Testing::TempDir;

class LocalizedDictTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so paths, roots and language are set on a world that
  // already exists.
  LocalizedDictTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::Resources::SetRoots({res_.path()});
    Localization::SetLanguage(LanguageEnum::de);
  }
  Engine::TestWorld world_;
  TempDir data_, res_;
};

// ScriptText exists only under "en/", so with German selected it is found through the fallback.
// Both tables have the key "same", and the second load replaces "zorv" with "script".
TEST_F(LocalizedDictTest, LaterTablesWinForARepeatedKey) {
  res_.Write("de/ZorvText.json", R"({"same":"zorv","z":"Z"})");
  res_.Write("en/ScriptText.json", R"({"same":"script","s":"S"})");
  LocalizedDict::Load("ZorvText");
  LocalizedDict::Load("ScriptText");
  EXPECT_EQ(LocalizedUtil::T("same"), "script");
  EXPECT_EQ(LocalizedUtil::T("z") + LocalizedUtil::T("s"), "ZS");
  // The one error is the repeated key; falling back to the English folder logs none.
  EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "发现重复的keysame,将替换该key对应的值"));
  LocalizedDict::UnLoad();
  EXPECT_TRUE(LocalizedDict::Ins().Dict.empty());
}

// Mixed logs three errors, for n, o and null, and still delivers a and b. The other tables log one
// error each and add nothing; an empty file counts as "not an object", not as a parse failure.
TEST_F(LocalizedDictTest, BadTablesAndMembersAreLoggedAndSkipped) {
  res_.Write("de/Mixed.json", R"({"a":"A","n":1,"o":{"x":"y"},"null":null,"b":"B"})");
  res_.Write("de/Broken.json", R"({"c":"C",)");
  res_.Write("de/List.json", R"(["d","D"])");
  res_.Write("de/Empty.json", "");
  struct Case {
    const char* table;
    size_t errors;
    const char* logged;
  };
  for (Case c : {Case{"Mixed", 3, "文本表Mixed中keyn的值不是字符串"}, Case{"Broken", 1, "文本表解析失败:Broken"},
                 Case{"List", 1, "文本表不是JSON对象:List"}, Case{"Empty", 1, "文本表不是JSON对象:Empty"},
                 Case{"Missing", 1, "没有找到当前语言对应的资源Missing"}}) {
    // Cleared for each case, so that the count belongs to one table alone.
    world_.log().Clear();
    LocalizedDict::Load(c.table);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), c.errors) << c.table;
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, c.logged)) << c.table;
  }
  std::vector<std::string> keys;
  for (const auto& [key, text] : LocalizedDict::Ins().Dict) keys.push_back(key + "=" + text);
  // An unordered map has no fixed order, so the entries are sorted before they are compared.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"a=A", "b=B"}));
}

// The shipped tables: every language loads its own three tables with every key of English's.
TEST(LocalizedDictShipped, EveryLanguageLoadsItsThreeTables) {
  TempDir data;
  std::set<std::string> failTexts;
  size_t englishKeys = 0;
  // English comes first because its number of keys is the measure for the others.
  for (LanguageEnum lang : {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::fr, LanguageEnum::vi,
                            LanguageEnum::jp, LanguageEnum::kr, LanguageEnum::de, LanguageEnum::ru, LanguageEnum::pt,
                            LanguageEnum::es, LanguageEnum::it, LanguageEnum::th, LanguageEnum::ar, LanguageEnum::tr,
                            LanguageEnum::pl}) {
    // The checks need an empty dictionary for each language: leftover keys would be logged as
    // repeated and break the zero error count.
    Engine::TestWorld world;
    Engine::Paths::SetPersistentDataPath(data.path());
    Localization::SetLanguage(lang);
    for (const char* table : {"ZorvText", "ScriptText", "UIPrefabText"}) LocalizedDict::Load(table);
    SCOPED_TRACE(LanguageName(lang));
    size_t keys = LocalizedDict::Ins().Dict.size();
    if (lang == LanguageEnum::en) englishKeys = keys;
    EXPECT_EQ(keys, englishKeys);
    for (const auto& [key, text] : LocalizedDict::Ins().Dict) EXPECT_FALSE(text.empty()) << key;
    failTexts.insert(LocalizedUtil::T("Dialog_Fail_node_Text_Fail"));
    // The year must come out as plain digits in every culture; with a group separator, as in
    // "2,024", the search would fail.
    std::string copyright = LocalizedUtil::T("ZRPass_About_Copyright", 2024);
    EXPECT_NE(copyright.find("2024"), std::string::npos) << copyright;
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
  }
  // Equal counts alone would also hold for tables that are all nearly empty.
  EXPECT_GT(englishKeys, 50u);
  // The texts must all differ, so a language that got its table from the English fallback would
  // lower the count to 15.
  EXPECT_EQ(failTexts.size(), 16u);
}

}  // namespace
