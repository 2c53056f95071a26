/*
 * Plays the settings dialog by scripted taps from the difficulty menu and checks what it shows,
 * stores and logs. A test that needs stored preferences writes them before StartMenu, so that the
 * start reads them, and then opens the dialog with OpenSettings. Time moves only when the test
 * steps the world, so transitions and restarts need their own steps before the next check. Several
 * checks clear the log, the statistics or the recorded native calls first, so that they see only
 * what the last taps caused.
 */
#include "game/dialogs/dialog_setting_main.h"

#include <cstdlib>

#include "backend/gamecenter/zy_game_center.h"
#include "engine/ui/dropdown.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_helper.h"
#include "game/dialogs/app_dialogs_test_support.h"
#include "game/dialogs/setting_switch.h"
#include "game/rules/board_cell.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_time.h"

namespace AppDialogsTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::Security::PlayerPrefsAES;

// The fixture adds to MenuTest what the settings dialog needs. Find's result is used without a
// null check in its helpers, so a path that is not in the dialog crashes the test instead of
// failing an expectation.
class SettingTest : public MenuTest {
 protected:
  // Opens the dialog with the menu's settings button.
  Engine::GameObject* OpenSettings() {
    Tap(MainGameBoard::Ins()->gameObject(), "BG/Button_Setting");
    world.StepSeconds(0.4f);  // the show transition
    return Top("Dialog_setting_main");
  }
  using MenuTest::Tap;
  // Declaring Tap here hides the overloads of the base class, which is why the using line above
  // brings them back.
  void Tap(Engine::GameObject* go) { MenuTest::Tap(Centre(go)); }
  // Reads the object's own active flag, not that of its parents, so it tells which half of a
  // switch pair is turned on.
  static bool Shown(Engine::GameObject* dialog, const std::string& path) { return Find(dialog, path)->activeSelf(); }
  static ModCell& Cell() { return *GameClient::Client::Ins()->Cell; }
  Engine::Dropdown* LanguageDropdown(Engine::GameObject* dialog) {
    return Find(dialog, "Sprite/Row_Language/Dropdown")->GetComponent<Engine::Dropdown>();
  }
};

// Each path names the half that is visible in that state, so tapping SoundOff turns the sound on
// and tapping SoundOn turns it off.
const char* const kSoundOff = "Sprite/Row_Sound/SoundOff";
const char* const kSoundOn = "Sprite/Row_Sound/SoundOn";
const char* const kVibrationOff = "Sprite/Row_Vibration/VibrationOff";
const char* const kVibrationOn = "Sprite/Row_Vibration/VibrationOn";

TEST_F(SettingTest, ShowsTheStoredSwitchesAndTapsTurnThemAndStoreThem) {
  // The two settings are stored with opposite values, so a dialog that mixed them up would fail
  // the first four checks.
  PlayerPrefsAES::SetBool("Vibrator", true);
  PlayerPrefsAES::SetBool("Sound", false);
  StartMenu();
  Engine::GameObject* dialog = OpenSettings();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog, kVibrationOn));
  EXPECT_FALSE(Shown(dialog, kVibrationOff));
  EXPECT_TRUE(Shown(dialog, kSoundOff));
  EXPECT_FALSE(Shown(dialog, kSoundOn));

  world.log().Clear();
  Tap(dialog, kSoundOff);
  EXPECT_TRUE(Cell().IsSound);
  // The default passed is the opposite of the expected value, so a missing entry fails as well as
  // a wrong one.
  EXPECT_TRUE(PlayerPrefsAES::GetBool("Sound", false));
  EXPECT_TRUE(Shown(dialog, kSoundOn));
  EXPECT_FALSE(Shown(dialog, kSoundOff));
  Tap(dialog, kVibrationOn);
  EXPECT_FALSE(Cell().IsVibrator);
  EXPECT_FALSE(PlayerPrefsAES::GetBool("Vibrator", true));
  EXPECT_TRUE(Shown(dialog, kVibrationOff));
  Tap(dialog, kVibrationOff);
  EXPECT_TRUE(Cell().IsVibrator);
  // The list is compared whole and in tap order: sound on, vibration off, vibration on. A repeated
  // or extra event fails it too.
  EXPECT_EQ(Stats(), (std::vector<std::string>{"Setting_Function_Open name: 音效", "Setting_Function_Close name 震动",
                                               "Setting_Function_Open name: 震动"}));
  EXPECT_TRUE(world.log().Contains("Client.Ins.Cell.IsSoundTrue"));
  EXPECT_TRUE(world.log().Contains("Client.Ins.Cell.IsVibratorTrue"));
}

TEST_F(SettingTest, ASwitchWhoseSettingAlreadyHasItsValueOnlyShowsItsPair) {
  struct Case {
    const char* path;  // the switch tapped
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {{kSoundOff, kSoundOn, kSoundOff},
                        {kSoundOn, kSoundOff, kSoundOn},
                        {kVibrationOff, kVibrationOn, kVibrationOff},
                        {kVibrationOn, kVibrationOff, kVibrationOn}};
  StartMenu();
  Engine::GameObject* dialog = OpenSettings();
  // For SoundOff, turnsOn is true: the model is set to true and the store to false. After the
  // click the pair must show SoundOn while the store still holds false, which proves that nothing
  // was written.
  for (const Case& c : cases) {
    SettingSwitch* sw = Find(dialog, c.path)->GetComponent<SettingSwitch>();
    bool turnsOn = std::string(c.path).ends_with("Off");
    bool sound = std::string(c.path).find("Sound") != std::string::npos;
    (sound ? Cell().IsSound : Cell().IsVibrator) = turnsOn;  // already what the switch sets
    PlayerPrefsAES::SetBool(sound ? "Sound" : "Vibrator", !turnsOn);
    ClearStats();
    world.log().Clear();
    // The handler is called directly because the half under test may be the hidden one, which a
    // tap could not reach.
    sw->OnClick();
    EXPECT_TRUE(Shown(dialog, c.shown)) << c.path;
    EXPECT_FALSE(Shown(dialog, c.hidden)) << c.path;
    // The default is the value a write would have left, so an erased entry is caught too.
    EXPECT_EQ(PlayerPrefsAES::GetBool(sound ? "Sound" : "Vibrator", turnsOn), !turnsOn) << c.path << ": nothing stored";
    EXPECT_TRUE(Stats().empty()) << c.path;
    EXPECT_TRUE(world.log().Entries().empty()) << c.path;
  }
}

TEST_F(SettingTest, SwitchesAndLanguageOutliveARestart) {
  StartMenu();
  Engine::GameObject* dialog = OpenSettings();
  // Both taps start from the "on" halves, so the restart has to bring back values that were
  // changed, not the ones the dialog began with.
  Tap(dialog, kSoundOn);
  Tap(dialog, kVibrationOn);
  Menu()->ChangeLanguage(LanguageEnum::de);

  GameClient::Client::Ins()->RestartGame();
  // The restart gets two frames before the menu is started again; the dialog is then opened anew,
  // as the old pointer belongs to the run before.
  world.Step(2);
  StartMenu();
  EXPECT_EQ(Localization::Language(), LanguageEnum::de);
  dialog = OpenSettings();
  EXPECT_FALSE(Cell().IsSound);
  EXPECT_FALSE(Cell().IsVibrator);
  EXPECT_TRUE(Shown(dialog, kSoundOff));
  EXPECT_TRUE(Shown(dialog, kVibrationOff));
  EXPECT_EQ(LanguageDropdown(dialog)->value(), 5);
  EXPECT_EQ(TextOf(dialog, "Sprite/top/Text_Setting"), "Einstellungen");
}

TEST_F(SettingTest, PickingALanguageReTextsTheOpenDialogAndTheMenu) {
  StartMenu();
  Engine::GameObject* dialog = OpenSettings();
  Engine::Dropdown* dropdown = LanguageDropdown(dialog);
  EXPECT_EQ(dropdown->value(), 2) << "nothing stored: the language chosen at start-up";
  Tap(dialog, "Sprite/Row_Language/Dropdown");
  ASSERT_TRUE(dropdown->IsExpanded());
  // List items are named by option index and label, so this lookup also checks that Korean is
  // option 4.
  Engine::Transform* item = dropdown->transform()->Find("Dropdown List/Viewport/Content/Item 4: 한국어");
  ASSERT_NE(item, nullptr);
  Tap(Centre(item->gameObject()));

  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(Localization::Language(), LanguageEnum::kr);
  EXPECT_EQ(PlayerPrefsAES::GetString("lang", ""), "kr");
  EXPECT_EQ(TextOf(dialog, "Sprite/top/Text_Setting"), "설정");
  EXPECT_EQ(TextOf(dialog, "Sprite/Row_Sound/Text_Sound"), "사운드");
  EXPECT_EQ(TextOf(MainGameBoard::Ins()->gameObject(), "BG/Text_Title"), "지뢰 찾기");
  EXPECT_EQ(dropdown->captionText->text, "한국어");

  // The last languages lie below the list's end: a swipe brings them up.
  Tap(dialog, "Sprite/Row_Language/Dropdown");
  Engine::GameObject* list = Find(dropdown->gameObject(), "Dropdown List");
  Engine::Vector2 middle = Centre(list);
  // The finger goes from 120 below the list's centre to 500 above it, 620 units in 20 frames. The
  // 25 steps after it let the swipe end before the item is looked up and tapped.
  Engine::InputScript().Swipe(0, middle - Engine::Vector2(0, 120), middle + Engine::Vector2(0, 500), 20).Play();
  world.Step(25);
  item = dropdown->transform()->Find("Dropdown List/Viewport/Content/Item 15: العربية");
  ASSERT_NE(item, nullptr);
  Tap(Centre(item->gameObject()));
  EXPECT_EQ(Localization::Language(), LanguageEnum::ar);
  Menu()->ChangeLanguage(LanguageEnum::kr);

  // The language in use picked again switches nothing.
  world.log().Clear();
  // Korean was restored before the log was cleared, so a line for it here could only come from
  // this call.
  dialog->GetComponent<DialogSettingMain>()->Change();
  EXPECT_FALSE(world.log().Contains("设置语言:kr"));
}

TEST_F(SettingTest, TheStoredLanguageIsShownWhateverItsCase) {
  struct Case {
    const char* stored;
    int index;
  };
  // Case is ignored, so "EN" gives 2 and "Zht" gives 1. An unknown name and a bare number both end
  // at 2, the option also shown when nothing is stored.
  const Case cases[] = {{"EN", 2}, {"ar", 15}, {"Zht", 1}, {"klingon", 2}, {"2000", 2}};
  for (const Case& c : cases) {
    PlayerPrefsAES::SetString("lang", c.stored);
    StartMenu();
    EXPECT_EQ(LanguageDropdown(OpenSettings())->value(), c.index) << c.stored;
    // Restarting at the end of each round makes the next StartMenu read the newly stored language.
    GameClient::Client::Ins()->RestartGame();
    world.Step(2);
  }
}

TEST_F(SettingTest, TheLicenceAndPrivacyPagesJoinTheBaseAddressWithOneSlash) {
  StartMenu();
  Engine::GameObject* dialog = OpenSettings();
  setenv("ZY_GAMECENTER_BASE_URL", "https://gc.example", 1);
  for (const char* base : {"https://open.example", "https://open.example/", "https://open.example//"}) {
    // The base address changes while the dialog is open, so the presses pass only if it is read at
    // press time. With no slash, one or two at its end, the joined address must come out the same.
    setenv("ZY_ZRPASS_BASE_URL", base, 1);
    // Dropping the calls recorded in earlier rounds keeps the count at three, one for each button.
    Native::Desktop::Ins().Reset();
    Tap(dialog, "Sprite/Button_user");
    Tap(dialog, "Sprite/Button_privacy");
    Tap(dialog, "Sprite/Button_feedback");
    auto calls = Native::Desktop::Ins().CallsOf(17);
    ASSERT_EQ(calls.size(), 3u) << base;
    EXPECT_EQ(calls[0].StringArg(0), "https://open.example/ucenter/user/license.html") << base;
    EXPECT_EQ(calls[1].StringArg(0), "https://open.example/ucenter/user/privacy.html") << base;
    EXPECT_EQ(calls[2].StringArg(0), ZyPlugin::ZyGameCenter::ZyGameCenter::FeedBackURL());
    // A result of 0 from rfind with start 0 means "begins with", so the rest of the query is left
    // unchecked here.
    EXPECT_EQ(calls[2].StringArg(0).rfind("https://gc.example/feedback?appId=", 0), 0u);
  }
  // Environment variables outlive the test in this process, so the first is removed and the second
  // is pointed at the local machine again.
  unsetenv("ZY_ZRPASS_BASE_URL");
  setenv("ZY_GAMECENTER_BASE_URL", "https://127.0.0.1:1", 1);
}

TEST_F(SettingTest, CloseStepsBackToWhatWasBelow) {
  StartMenu();
  size_t below = Groups();
  Engine::GameObject* dialog = OpenSettings();
  // The dialog adds exactly one group to the stack, so one step back is enough to remove it.
  EXPECT_EQ(Groups(), below + 1);
  Tap(dialog, "Sprite/Button_ok");
  EXPECT_EQ(Groups(), below + 1) << "the closing transition plays first";
  world.StepSeconds(0.4f);
  EXPECT_EQ(Groups(), below);
  EXPECT_NE(MainGameBoard::Ins(), nullptr);
}

TEST_F(SettingTest, ClosedOverABoardItLeavesTheClockStoppedUntilTheNextTouch) {
  StartMenu();
  auto random = std::make_shared<Engine::ScriptedRandom>();  // seven mines along row 5
  // The draws are x and y in turn: (0, 5), (1, 5) up to (6, 5). The wall leaves (7, 5) free and
  // keeps rows 6 to 9 closed after the tap at (0, 0), so the game is still running.
  for (int x = 0; x < 7; ++x) random->PushInt(x).PushInt(5);
  Engine::Random::SetSource(random);
  Tap(MainGameBoard::Ins()->gameObject(), "BG/Button_Easy");
  world.StepSeconds(0.6f);
  Tap(Cell().CellAt(0, 0)->gameObject());
  ASSERT_TRUE(UITime::isStartCoroutine);
  world.StepSeconds(2);

  Engine::GameObject* board = Top("GameBoard");
  ASSERT_NE(board, nullptr);
  Tap(board, "Top/Setting");
  world.StepSeconds(0.4f);
  EXPECT_FALSE(UITime::isStartCoroutine);
  Tap(Top("Dialog_setting_main"), "Sprite/Button_ok");
  world.StepSeconds(3);
  EXPECT_EQ(Top("Dialog_setting_main"), nullptr);
  EXPECT_FALSE(UITime::isStartCoroutine);
  // Two seconds were played before the dialog opened. Neither the time under it nor the three
  // seconds after its closing may be added.
  EXPECT_EQ(UITime::second, 2);

  // This cell lies beyond the wall and is still closed, so touching it is a real move that starts
  // the clock again.
  Tap(Cell().CellAt(0, 9)->gameObject());
  EXPECT_TRUE(UITime::isStartCoroutine);
}

}  // namespace
}  // namespace AppDialogsTesting
