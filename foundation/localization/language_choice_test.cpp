#include "foundation/localization/language_choice.h"

#include <gtest/gtest.h>

#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "foundation/localization/localization.h"
#include "foundation/util/test_temp_dir.h"

namespace {

using Engine::LogLevel;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Testing::TempDir;

class SystemLangTest : public ::testing::Test {
 protected:
  SystemLangTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::Paths::SetStreamingAssetsPath(streaming_.path());
  }
  ~SystemLangTest() override { Engine::SystemInfo::SetSystemLanguageOverride(""); }

  Engine::TestWorld world_;
  TempDir data_, streaming_;
};

TEST_F(SystemLangTest, LanguageFileWinsOverTheDevice) {
  Engine::SystemInfo::SetSystemLanguageOverride("ru");
  struct Case {
    const char* file;
    LanguageEnum lang;
  };
  for (Case c : {Case{"de", LanguageEnum::de}, Case{"\xEF\xBB\xBFzht", LanguageEnum::zht},
                 Case{" \tfr\r\n", LanguageEnum::fr}, Case{"\xEF\xBB\xBF pl\n", LanguageEnum::pl}}) {
    streaming_.Write("language.txt", c.file);
    world_.log().Clear();
    EXPECT_EQ(Localization::SystemLang(), c.lang) << c.file;
    EXPECT_TRUE(world_.log().Contains("使用StreamingAsset中的语言:")) << c.file;
  }
}

// Anything but an exact member name is logged and the device decides.
TEST_F(SystemLangTest, UnknownNamesFallBackToTheDevice) {
  Engine::SystemInfo::SetSystemLanguageOverride("zh-Hant");
  for (const char* file : {"DE", "German", "2000", "de fr", "d e", ""}) {
    streaming_.Write("language.txt", file);
    world_.log().Clear();
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht) << file;
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "StreamingAsset中的语言无法识别")) << file;
    EXPECT_TRUE(world_.log().Contains("没有找到StreamingAsset中的语言,使用系统语言:zh-Hant => zht")) << file;
  }
}

TEST_F(SystemLangTest, WithoutTheFileTheDeviceLanguageDecides) {
  struct Case {
    const char* tag;
    LanguageEnum lang;
  };
  for (Case c : {Case{"zh-Hant", LanguageEnum::zht}, Case{"zh-Hans", LanguageEnum::zh}, Case{"zh", LanguageEnum::zh},
                 Case{"ja", LanguageEnum::jp}, Case{"ko", LanguageEnum::kr}, Case{"ar", LanguageEnum::ar},
                 Case{"nl", LanguageEnum::unkonwn}}) {
    Engine::SystemInfo::SetSystemLanguageOverride(c.tag);
    EXPECT_EQ(Localization::SystemLang(), c.lang) << c.tag;
  }
  EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);
}

}  // namespace
