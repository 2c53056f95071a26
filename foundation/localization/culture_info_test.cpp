#include "foundation/localization/culture_info.h"

#include <gtest/gtest.h>

#include "engine/core/test_world.h"
#include "foundation/json/json.h"
#include "foundation/localization/localization.h"

namespace {

using namespace ZyPlugin::Data::Json;
using ZyPlugin::Localization::AllLanguages;
using ZyPlugin::Localization::CultureInfo;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;
using ZyPlugin::Localization::Localization;

TEST(CultureInfo, EveryLanguageHasItsCultureAndFolder) {
  Engine::TestWorld world;
  EXPECT_EQ(Localization::CultureInfos().size(), 16u);
  EXPECT_EQ(Localization::CultureInfos().count(LanguageEnum::unkonwn), 0u);
  for (LanguageEnum lang : AllLanguages()) {
    Localization::SetLanguage(lang);
    EXPECT_EQ(Localization::CurrentPath(), lang == LanguageEnum::unkonwn ? "" : LanguageName(lang) + "/");
    EXPECT_TRUE(world.log().Contains("设置语言:" + LanguageName(lang)));
  }
  EXPECT_EQ(Localization::CultureInfos().at(LanguageEnum::jp).Name, "ja-JP");
  EXPECT_EQ(Localization::CultureInfos().at(LanguageEnum::zht).Name, "zh-TW");
  Localization::SetLanguage(LanguageEnum::de);
  EXPECT_EQ(Localization::ConvertAssetPath("UI/Panel"), "de/UI/Panel");
}

TEST(CultureInfo, SwitchingTheLanguageSwitchesNumberText) {
  Engine::TestWorld world;
  JObject::Ptr doc = JObject::Parse(R"({"s":"1,5","p":"2.5","g":"1.234,5","n":1.5,"neg":-0.25})");
  struct Case {
    LanguageEnum lang;
    float comma, point, grouped;
    const char* n;
    const char* neg;
  };
  const Case cases[] = {
      {LanguageEnum::unkonwn, 15.f, 2.5f, 1.f, "1.5", "-0.25"},
      {LanguageEnum::en, 15.f, 2.5f, 1.f, "1.5", "-0.25"},
      {LanguageEnum::de, 1.5f, 25.f, 1234.5f, "1,5", "-0,25"},
      {LanguageEnum::ru, 1.5f, 1.f, 1.f, "1,5", "-0,25"},
      {LanguageEnum::ar, 15.f, 2.5f, 1.f, "1.5", "-0.25"},
  };
  for (const Case& c : cases) {
    Localization::SetLanguage(c.lang);
    SCOPED_TRACE(LanguageName(c.lang));
    EXPECT_EQ(doc->Get("s")->OptFloat(1), c.comma);
    EXPECT_EQ(doc->Get("p")->OptFloat(1), c.point);
    EXPECT_EQ(doc->Get("g")->OptFloat(1), c.grouped);
    EXPECT_EQ(doc->Get("n")->ToString(), c.n);
    EXPECT_EQ(doc->Get("neg")->ToString(), c.neg);
    // JSON text itself never changes with the culture.
    EXPECT_EQ(doc->ToString(), R"({"s":"1,5","p":"2.5","g":"1.234,5","n":1.5,"neg":-0.25})");
    EXPECT_EQ(JObject::Parse(R"({"x":2.75})")->Get("x")->AsFloat(), 2.75f);
  }
}

TEST(CultureInfo, TableHoldsOnlyTheLanguagesCultures) {
  EXPECT_EQ(CultureInfo::Find("nl-NL"), nullptr);
  const CultureInfo* fr = CultureInfo::Find("fr-FR");
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(fr->NumberFormat.DecimalSeparator, ",");
  EXPECT_EQ(fr->NumberFormat.GroupSeparator, "\u202F");
  EXPECT_EQ(CultureInfo::EnUS().Name, "en-US");
}

TEST(CultureInfo, EngineResetGoesBackToEnUs) {
  {
    Engine::TestWorld world;
    Localization::SetLanguage(LanguageEnum::tr);
  }
  Engine::TestWorld world;
  EXPECT_EQ(Localization::Language(), LanguageEnum::unkonwn);
  EXPECT_EQ(NumberCulture::Current().DecimalSeparator, ".");
}

}  // namespace
