#include "foundation/localization/l_resources.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/util/test_temp_dir.h"

namespace {

using Engine::TextAsset;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Localization::LResources;
using ZyPlugin::Testing::TempDir;

class LResourcesTest : public ::testing::Test {
 protected:
  LResourcesTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::Resources::SetRoots({res_.path()});
    for (const char* file : {"de/A.txt", "en/A.txt", "A.txt", "en/B.txt", "C.txt"}) res_.Write(file, file);
  }
  std::string Text(const std::string& path) {
    auto t = LResources::Load<TextAsset>(path);
    return t ? t->text() : "null";
  }
  std::string AsyncText(const std::string& path) {
    std::string got = "pending";
    LResources::LoadAsync<TextAsset>(path, [&](std::shared_ptr<TextAsset> t) { got = t ? t->text() : "null"; });
    for (int i = 0; i < 10 && got == "pending"; ++i) world_.Step();
    return got;
  }

  Engine::TestWorld world_;
  TempDir data_, res_;
};

TEST_F(LResourcesTest, SynchronousLoadsTryLanguageThenEnglishThenPlain) {
  struct Case {
    LanguageEnum lang;
    const char *a, *b, *c;
  };
  for (Case c : {Case{LanguageEnum::de, "de/A.txt", "en/B.txt", "C.txt"},
                 Case{LanguageEnum::en, "en/A.txt", "en/B.txt", "C.txt"},
                 Case{LanguageEnum::fr, "en/A.txt", "en/B.txt", "C.txt"},
                 Case{LanguageEnum::unkonwn, "A.txt", "en/B.txt", "C.txt"}}) {
    Localization::SetLanguage(c.lang);
    EXPECT_EQ(Text("A"), c.a);
    EXPECT_EQ(Text("B"), c.b);
    EXPECT_EQ(Text("C"), c.c);
    EXPECT_EQ(Text("D"), "null");
  }
  Localization::SetLanguage(LanguageEnum::de);
  EXPECT_TRUE(LResources::Load("B").Is<TextAsset>());
  EXPECT_FALSE(LResources::Load("D"));
}

TEST_F(LResourcesTest, AsynchronousLoadsSkipEnglish) {
  Localization::SetLanguage(LanguageEnum::de);
  EXPECT_EQ(AsyncText("A"), "de/A.txt");
  EXPECT_EQ(AsyncText("B"), "null");
  EXPECT_EQ(AsyncText("C"), "C.txt");
  Engine::Asset any;
  bool done = false;
  LResources::LoadAsync("C", [&](Engine::Asset a) { any = a, done = true; });
  for (int i = 0; i < 10 && !done; ++i) world_.Step();
  EXPECT_EQ(any.As<TextAsset>()->text(), "C.txt");
}

TEST_F(LResourcesTest, StreamingAssetsTryLanguageThenPlain) {
  TempDir streaming;
  streaming.Write("de/x.txt", "de x");
  streaming.Write("x.txt", "x");
  streaming.Write("en/y.txt", "en y");
  Engine::Paths::SetStreamingAssetsPath(streaming.path());
  Localization::SetLanguage(LanguageEnum::de);
  EXPECT_EQ(LResources::LoadStreamingAsset("x.txt")->text(), "de x");
  EXPECT_NE(LResources::LoadStreamingAsset("y.txt")->error(), "");
  std::shared_ptr<Engine::WebRequest> later;
  LResources::LoadStreamingAssetAsync("x.txt", [&](std::shared_ptr<Engine::WebRequest> r) { later = r; });
  for (int i = 0; i < 100 && !later; ++i) world_.Step();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->text(), "de x");
  Localization::SetLanguage(LanguageEnum::fr);
  EXPECT_EQ(LResources::LoadStreamingAsset("x.txt")->text(), "x");
}

}  // namespace
