/*
 * Drives the start-up of the scene "Menu" in a simulated world, stepped frame by frame. The first
 * test checks the choice of language alone; the second follows a whole start from LoadScene to an
 * initialized client. That test depends on its frame counts: one step builds the scene, the next
 * runs Start, and a third completes Init. It then restarts the game and expects the same German
 * text again.
 */
#include "client/stand_ins/menu_start_up.h"

#include <gtest/gtest.h>

#include "client/client.h"
#include "client/client_test_support.h"
#include "client/l_string.h"
#include "client/utility.h"
#include "engine/core/engine.h"
#include "engine/platform/system_info.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"

namespace GameClient {
namespace {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;

class MenuScene : public ::testing::Test {
 protected:
  MenuScene() {
    Engine::Paths::SetStreamingAssetsPath(streaming.path());  // no language.txt
    Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene);
  }
  ~MenuScene() override { Engine::SystemInfo::SetSystemLanguageOverride(""); }

  Testing::ClientWorld w;
  ZyPlugin::Testing::TempDir streaming;
};

TEST_F(MenuScene, TheStoredLanguageWinsThenASupportedDeviceLanguageThenEnglish) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    const char* device;
    LanguageEnum lang;
  };
  // "DE" shows that case is ignored. "sw" is a device language without support, so English is the
  // result, while "klingon" is stored but names no language, so the device's "pt" decides.
  const Case cases[] = {
      {"de", "fr", LanguageEnum::de}, {"DE", "fr", LanguageEnum::de},   {"zht", "en", LanguageEnum::zht},
      {nullptr, "fr", LanguageEnum::fr}, {nullptr, "sw", LanguageEnum::en}, {"klingon", "pt", LanguageEnum::pt},
  };
  for (const Case& c : cases) {
    // Both inputs are written in each pass, so nothing carries over from the case before.
    ZyPlugin::Security::PlayerPrefsAES::SetString("lang", c.stored ? c.stored : "");
    Engine::SystemInfo::SetSystemLanguageOverride(c.device);
    EXPECT_EQ(MenuStartUp::ChooseLanguage(), c.lang) << (c.stored ? c.stored : "none") << " " << c.device;
  }
}

TEST_F(MenuScene, StartsTheHostWithTheTextsOfTheChosenLanguage) {
  ZyPlugin::Security::PlayerPrefsAES::SetString("lang", "de");
  Engine::SceneManager::LoadScene("Menu");
  w.world.Step();  // the scene is built at the end of this frame
  EXPECT_EQ(Client::Ins(), nullptr);
  w.world.Step();  // Start: language, texts, host, Init
  ASSERT_NE(Client::Ins(), nullptr);
  EXPECT_EQ(Localization::Language(), LanguageEnum::de);
  EXPECT_EQ(LocalizedDict::Localized(LString::Dialog_Victory_node_Text_Victory, {}), "Gewonnen!");
  // A result that differs from the key shows that the key found a text.
  EXPECT_NE(LocalizedDict::Localized(LString::ZorvAdDialog_Content_BtnReward_Text, {}),
            LString::ZorvAdDialog_Content_BtnReward_Text);
  EXPECT_NE(LocalizedDict::Localized(LString::UI_ZRPASSUI_DOLOGIN, {}), LString::UI_ZRPASSUI_DOLOGIN);
  // Init has been called in this frame but completes in a later one.
  EXPECT_FALSE(Client::IsInited());
  w.world.Step();
  EXPECT_TRUE(Client::IsInited());
  EXPECT_TRUE(w.world.log().Contains("[客户端]初始化完成"));
  EXPECT_NE(Utility::Ins(), nullptr);

  // A restart builds the scene again over an emptied text table, so no text is merged twice.
  w.world.log().Clear();
  Client::Ins()->RestartGame();
  // Three frames, as many as the first start took from LoadScene to the end of Init.
  w.world.Step(3);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(LocalizedDict::Localized(LString::Dialog_Victory_node_Text_Victory, {}), "Gewonnen!");
  // The log was cleared just before the restart, so this counts the errors of the second start
  // alone.
  EXPECT_EQ(w.world.log().Count(Engine::LogLevel::Error), 1u) << "only the missing \"Data\" table resource";
}

}  // namespace
}  // namespace GameClient
