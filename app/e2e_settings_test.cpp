// The settings dialog through the program's start scene: the language switch and what a
// restart keeps.
#include <gtest/gtest.h>

#include "app/e2e_test_support.h"
#include "engine/ui/dropdown.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localization.h"

namespace {

using E2E::Game;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Security::PlayerPrefsAES;

// Each test gets its own Game and works the dialog through taps. The helpers leave the dialog
// open, so a test closes it itself with Button_ok.
class EndToEndSettings : public ::testing::Test {
 protected:
  void OpenSettings() {
    g.Tap(Game::Find("MainGameBoard", "BG/Button_Setting"));
    g.world.StepSeconds(0.6f);
    // The group's name carries the word Panel in front, while Find takes the dialog's name without
    // it.
    ASSERT_EQ(Game::TopGroup(), "Panel Dialog_setting_main");
  }
  // Opens the language list and picks the item of that index.
  void PickLanguage(int index, const std::string& name) {
    // The item is looked up only after this tap because it belongs to the opened list. Index and
    // name must both match: 5 and Deutsch give "Item 5: Deutsch".
    g.Tap(Game::Find("Dialog_setting_main", kDropdown));
    Engine::GameObject* item =
        Game::Find("Dialog_setting_main", kDropdown + "/Dropdown List/Viewport/Content/Item " + std::to_string(index) + ": " + name);
    ASSERT_NE(item, nullptr) << "the list is open";
    g.Click(item);  // the item may sit below the list's visible part
    g.world.Step();
  }
  static std::string MenuText(const std::string& path) { return Game::TextOf("MainGameBoard", path); }
  // The dropdown's value is the same index that PickLanguage takes, so picking 5 should read back
  // as 5.
  static int ShownLanguage() { return Game::Find("Dialog_setting_main", kDropdown)->GetComponent<Engine::Dropdown>()->value(); }

  static inline const std::string kDropdown = "Sprite/Row_Language/Dropdown";
  Game g;
};

TEST_F(EndToEndSettings, ALanguageFromTheDropdownReTextsTheOpenMenuAndTheDialog) {
  ASSERT_TRUE(g.Start());
  OpenSettings();
  EXPECT_EQ(ShownLanguage(), 2) << "English";
  PickLanguage(5, "Deutsch");
  EXPECT_EQ(Localization::Language(), LanguageEnum::de);
  EXPECT_EQ(PlayerPrefsAES::GetString("lang", ""), "de");
  // The dialog has stayed open since the pick, so these labels changed in place and were not built
  // anew in German.
  EXPECT_EQ(Game::TextOf("Dialog_setting_main", "Sprite/top/Text_Setting"), "Einstellungen");
  EXPECT_EQ(Game::TextOf("Dialog_setting_main", "Sprite/Row_Sound/Text_Sound"), "Ton");
  EXPECT_EQ(Game::TextOf("Dialog_setting_main", kDropdown + "/Label"), "Deutsch");

  g.TapButton("Dialog_setting_main", "Sprite/Button_ok");
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "MainGameBoard");
  EXPECT_EQ(MenuText("BG/Button_Easy/Button_Right/Text"), "Leicht");
  // Only the English words are ruled out here; the German ones are not fixed by the test.
  EXPECT_NE(MenuText("BG/Button_Hard/False/Text_Lock"), "Win on Normal to unlock");

  // Russian next: every text of the menu follows, nothing keeps the German.
  OpenSettings();
  // The dialog was closed and opened again, so the dropdown has to find the current language by
  // itself.
  EXPECT_EQ(ShownLanguage(), 5);
  PickLanguage(7, "Русский");
  // This time the menu is read while the dialog is still open above it, so its texts must change
  // without the menu coming back to the top.
  EXPECT_EQ(MenuText("BG/Button_Easy/Button_Right/Text"), "Лёгкий");
  EXPECT_EQ(MenuText("BG/Text_Title"), "Сапёр");
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

TEST_F(EndToEndSettings, SoundVibrationAndLanguageSurviveARestart) {
  ASSERT_TRUE(g.Start());
  OpenSettings();
  // SoundOn is what shows while sound is on. Tapping it turns sound off and brings up SoundOff in
  // its place; vibration works the same way.
  g.Tap(Game::Find("Dialog_setting_main", "Sprite/Row_Sound/SoundOn"));
  g.Tap(Game::Find("Dialog_setting_main", "Sprite/Row_Vibration/VibrationOn"));
  EXPECT_TRUE(Game::Shown("Dialog_setting_main", "Sprite/Row_Sound/SoundOff"));
  EXPECT_TRUE(Game::Shown("Dialog_setting_main", "Sprite/Row_Vibration/VibrationOff"));
  EXPECT_FALSE(Game::model().IsSound);
  EXPECT_FALSE(Game::model().IsVibrator);
  PickLanguage(6, "Français");
  g.TapButton("Dialog_setting_main", "Sprite/Button_ok");
  g.world.StepSeconds(0.6f);

  // The game restarts inside the same Game object, so the values checked below must come through
  // the restart and not from the dialog.
  GameClient::Client::Ins()->RestartGame();
  ASSERT_TRUE(g.WaitForMenu());
  EXPECT_EQ(Localization::Language(), LanguageEnum::fr);
  EXPECT_EQ(MenuText("BG/Button_Easy/Button_Right/Text"), "Facile");
  EXPECT_FALSE(Game::model().IsSound);
  EXPECT_FALSE(Game::model().IsVibrator);
  OpenSettings();
  EXPECT_EQ(ShownLanguage(), 6);
  // Both halves of each switch are checked, since showing the right one does not prove that the
  // other is hidden.
  EXPECT_TRUE(Game::Shown("Dialog_setting_main", "Sprite/Row_Sound/SoundOff"));
  EXPECT_FALSE(Game::Shown("Dialog_setting_main", "Sprite/Row_Sound/SoundOn"));
  EXPECT_TRUE(Game::Shown("Dialog_setting_main", "Sprite/Row_Vibration/VibrationOff"));
  EXPECT_FALSE(Game::Shown("Dialog_setting_main", "Sprite/Row_Vibration/VibrationOn"));

  // Sound back on: stored at once, vibration stays off.
  g.Tap(Game::Find("Dialog_setting_main", "Sprite/Row_Sound/SoundOff"));
  // Each default is the opposite of the value expected, so a key that was never stored cannot
  // pass.
  EXPECT_TRUE(PlayerPrefsAES::GetBool("Sound", false));
  EXPECT_FALSE(PlayerPrefsAES::GetBool("Vibrator", true));
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

}  // namespace
