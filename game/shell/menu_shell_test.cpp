/*
 * Plays the shell from start-up through the menu, the boards, the dialogs, the back key and the
 * update check, and compares what shows on screen with what is expected. Each test gets a new
 * MenuWorld, and all but the language choice test call w.Start() before they touch a screen.
 * Presses and clock steps go through that world; results are read back from texts, sprites, the
 * shared statics and the recorded native calls. The update tests talk to a loopback server instead
 * of a real backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/update/update_manager.h"
#include "client/client.h"
#include "client/utility.h"
#include "engine/assets/asset_bundle.h"
#include "engine/platform/step_until.h"
#include "engine/platform/web_request.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localization.h"
#include "game/records/ui_best_time.h"
#include "game/rules/mod_cell.h"
#include "game/screens/board_screens.h"
#include "game/screens/ui_cell.h"
#include "game/screens/ui_time.h"
#include "game/shell/main_bg_manager.h"
#include "game/shell/main_game_board.h"
#include "game/shell/menu_shell_test_support.h"
#include "game/shell/mod_menu.h"
#include "native/desktop.h"
#include "testsupport/test_server.h"
#include "ui/presentation/common_tip.h"

namespace {

using GameClient::Client;
using MenuShellTesting::MenuWorld;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Security::PlayerPrefsAES;

// What the shell asked of the Android side since the last Clear(), as words: the ad facade's
// banners ("bottom banner sd") and the analytics' level starts ("level start Easy").
struct Links {
  static constexpr int kReportEvent = 2, kShowBanner = 24;
  // Index of the first call that still counts. Clear() moves it to the end of the record and
  // leaves the record itself alone, so older calls are skipped, not erased.
  static inline size_t mark = 0;

  // The mark is static and would otherwise carry over from the test before; from 0 a test sees the
  // calls of its own start-up too.
  Links() { mark = 0; }
  static std::vector<std::string> Calls() {
    const std::vector<Native::CallRecord>& calls = Native::Desktop::Ins().Calls();
    std::vector<std::string> out;
    for (size_t i = std::min(mark, calls.size()); i < calls.size(); ++i) {
      const Native::CallRecord& c = calls[i];
      // Argument 3 tells top from bottom and the first string names the banner, so the menu's
      // request reads "bottom banner sd".
      if (c.func == kShowBanner) out.push_back(std::string(c.args.at(3).AsBool() ? "top" : "bottom") + " banner " + c.StringArg(0));
      // The event name is string 1. It is compared first, so the map entry is read only for a
      // level start, whose first entry holds the id, such as "Easy".
      if (c.func == kReportEvent && c.StringArg(1) == "Level_Start") out.push_back("level start " + c.map.at(0).text);
    }
    return out;
  }
  static void Clear() { mark = Native::Desktop::Ins().Calls().size(); }
};

class MenuShell : public ::testing::Test {
 protected:
  // These statics outlive a test: a win count left behind would unlock boards in the next one, and
  // the platform would change how its back key is handled.
  ~MenuShell() override {
    UIBestTime::NumberOfWinsInNormalMode = UIBestTime::NumberOfWinsInHardMode = 0;
    MainGameBoard::GameCount = 0;
    ModMenu::passUpdateTime = 0;
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  }

  // Asks for the state in the hierarchy, so an active object under a hidden parent counts as not
  // shown.
  static bool Shown(Engine::Component* root, const std::string& path) {
    return MenuWorld::At(root, path)->activeInHierarchy();
  }
  static std::string TextAt(Engine::Component* root, const std::string& path) {
    return MenuWorld::Find<Engine::Text>(root, path)->text;
  }
  // The instance named `name` in the menu stack's top group, or null.
  static Engine::GameObject* OnTop(const std::string& name) {
    auto& pages = ZyUI::UIMod<ModMenu>::Ins()->Pages;
    // back() needs a non-empty container, so a stack without pages or a page without groups
    // answers null.
    if (pages.empty() || pages.back()->Groups.empty()) return nullptr;
    // Only the top group is searched: null also comes back for a dialog that is open but lies
    // under another group.
    for (const ZyUI::UIItem& item : pages.back()->Groups.back()->Items)
      if (item.Instance && item.Instance->name() == name) return item.Instance.get();
    return nullptr;
  }
  // The top group of the menu stack holds the difficulty menu.
  static bool MenuOnTop() {
    auto& pages = ZyUI::UIMod<ModMenu>::Ins()->Pages;
    // Compares the group itself with the one MainGameBoard::Show() kept, so another group holding
    // the same template would not pass.
    return !pages.empty() && pages.back()->Groups.back() == MainGameBoard::Group;
  }

  // Members are built in this order: links resets the mark first, so calls made while the world is
  // built are counted as well.
  Links links;
  MenuWorld w;
};

TEST_F(MenuShell, StartUpOpensTheDifficultyMenuWithStoredSettingsAndTheBanner) {
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(Client::IsInited());
  EXPECT_TRUE(MenuOnTop());
  EXPECT_EQ(ZyPlugin::Localization::Localization::Language(), LanguageEnum::en);
  EXPECT_EQ(TextAt(w.Menu(), "BG/Button_Easy/Button_Right/Text"), "Easy");
  // The figures are the first row of kBoards: 8 columns, 10 rows, 7 mines. A change to that row
  // needs the templates written again and this text adjusted.
  EXPECT_EQ(TextAt(w.Menu(), "BG/Button_Easy/Text_Info"), "8 × 10 · 7 mines");
  ModCell* cell = Client::Ins()->Cell;
  EXPECT_TRUE(cell->isStartTime);
  EXPECT_TRUE(cell->IsSound && cell->IsVibrator);
  // The defaults given here are false, so true proves that MainGameBoard::Awake stored both
  // settings on this first run.
  EXPECT_TRUE(PlayerPrefsAES::GetBool("Sound", false) && PlayerPrefsAES::GetBool("Vibrator", false));
  EXPECT_EQ(Links::Calls(), std::vector<std::string>{"bottom banner sd"});
  // Start-up leaves the update check switched off, which is why the update tests switch it on
  // themselves with Init(..., true).
  EXPECT_FALSE(ZyPlugin::Update::UpdateManager::Ins()->isEnable);
  EXPECT_EQ(w.world.log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MenuShell, TheStoredLanguageIsAMemberNameElseTheDeviceLanguageElseEnglish) {
  struct Case {
    const char* stored;  // "" for none
    const char* device;
    LanguageEnum lang;
  };
  // Covers a stored name in either case ("DE" gives de) and stored values that are refused:
  // unknown words, numbers and a path. A refused value counts like none, so the device language
  // decides, and a device language the game does not have, here "sw", ends at English.
  const Case cases[] = {
      {"de", "fr", LanguageEnum::de},  {"DE", "fr", LanguageEnum::de},      {"", "fr", LanguageEnum::fr},
      {"", "sw", LanguageEnum::en},    {"klingon", "pt", LanguageEnum::pt}, {"2000", "sw", LanguageEnum::en},
      {"12345", "it", LanguageEnum::it}, {"../en", "sw", LanguageEnum::en}, {"unkonwn", "ru", LanguageEnum::ru},
  };
  // ChooseLanguage is static and is called without w.Start(); the cases differ only in the stored
  // value and the device language set here.
  for (const Case& c : cases) {
    PlayerPrefsAES::SetString("lang", c.stored);
    Engine::SystemInfo::SetSystemLanguageOverride(c.device);
    EXPECT_EQ(ModMenu::ChooseLanguage(), c.lang) << "stored \"" << c.stored << "\", device " << c.device;
  }
}

TEST_F(MenuShell, HardAndExpertStayLockedUntilAWinBelowAndTheToastSaysWhy) {
  ASSERT_TRUE(w.Start());
  for (const char* board : {"Hard", "Expert"}) {
    EXPECT_FALSE(Shown(w.Menu(), std::string("BG/Button_") + board + "/True")) << board;
    EXPECT_TRUE(Shown(w.Menu(), std::string("BG/Button_") + board + "/False")) << board;
  }
  // The toast object keeps its last text. Showing another one first makes the check below fail if
  // the locked button gave no text of its own.
  UI::CommonTip::Show("an earlier toast");
  w.Press(w.Menu(), "BG/Button_Hard/False");
  EXPECT_EQ(UI::CommonTip::Ins()->Content->text, "Win a game on the level below to unlock this board");
  EXPECT_EQ(GameBoardHard::Ins(), nullptr);
  EXPECT_TRUE(MenuOnTop());

  // A Normal win in this run, then back to the menu: Hard opens, Expert stays locked.
  w.Press(w.Menu(), "BG/Button_Normal");
  ASSERT_NE(GameBoardNormal::Ins(), nullptr);
  // Stands in for a played win. The menu reads the count again in OnEnable when BackTo brings it
  // up, so it must be raised before that call.
  UIBestTime::NumberOfWinsInNormalMode = 1;
  ZyUI::UIMod<ModMenu>::Ins()->BackTo(MainGameBoard::Group, true);
  w.world.Step();
  EXPECT_TRUE(Shown(w.Menu(), "BG/Button_Hard/True"));
  EXPECT_FALSE(Shown(w.Menu(), "BG/Button_Hard/False"));
  // Expert depends on the wins on Hard, which are still 0.
  EXPECT_FALSE(Shown(w.Menu(), "BG/Button_Expert/True"));
  w.Press(w.Menu(), "BG/Button_Hard/True");
  EXPECT_NE(GameBoardHard::Ins(), nullptr);
}

TEST_F(MenuShell, TheStoredWinCountsUnlockFromTheStart) {
  // Both counts are stored before w.Start(), since MainGameBoard::Awake reads them when the menu
  // first appears.
  PlayerPrefsAES::SetInt("NumberOfWinsInNormalMode", 2);
  PlayerPrefsAES::SetInt("NumberOfWinsInHardMode", 1);
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(Shown(w.Menu(), "BG/Button_Hard/True"));
  EXPECT_TRUE(Shown(w.Menu(), "BG/Button_Expert/True"));
  EXPECT_EQ(UIBestTime::NumberOfWinsInNormalMode, 2);
}

TEST_F(MenuShell, ABoardOpensFromItsButtonAndItsClockStartsAtTheFirstTouch) {
  ASSERT_TRUE(w.Start());
  // Drops the banner call of the start-up. The exact comparison further down then also shows that
  // no banner is asked for while the board is open.
  Links::Clear();
  w.Press(w.Menu(), "BG/Button_Easy");
  GameBoard* board = GameBoard::Ins();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(GameBoard::isEasyMode);
  EXPECT_EQ(MainGameBoard::curMode, "Easy");
  // Width and mines come from the Easy row of the board table by way of ModCell::Init, so the
  // button has set up the model as well as the screen.
  EXPECT_EQ(Client::Ins()->Cell->Width, 8);
  EXPECT_EQ(Client::Ins()->Cell->initMinsNumber, 7);
  EXPECT_EQ(TextAt(board, "Top/Time/Text"), "00:00");
  // Opening a board must not start its clock; only the touch on a cell below does.
  EXPECT_FALSE(UITime::isStartCoroutine);
  EXPECT_FLOAT_EQ(MainBGManager::Ins()->flower->color.a, 0.58f) << "the menu background dims under a board";

  w.Press(board, "ScrollView/Board/Cells/Cell_3_4");
  EXPECT_TRUE(UITime::isStartCoroutine);
  // Slightly more than two seconds, so that two full ticks fit in without reaching the third.
  w.world.StepSeconds(2.05f);
  EXPECT_EQ(TextAt(board, "Top/Time/Text"), "00:02");

  w.Press(board, "Top/Stop");
  EXPECT_FALSE(UITime::isStartCoroutine);
  // Two more seconds pass with the clock stopped; a clock still running would show 00:04.
  w.world.StepSeconds(2);
  EXPECT_EQ(TextAt(board, "Top/Time/Text"), "00:02");
  EXPECT_EQ(Links::Calls(), (std::vector<std::string>{"level start Easy"}));
  EXPECT_NE(OnTop("Dialog_Stop"), nullptr) << "the pause dialog over the board";

  // The pause dialog put away without its buttons, then leaving by the back button: the board
  // and its clock reset, the menu asks for the banner again.
  ZyUI::UIMod<ModMenu>::Ins()->Back(true);
  w.world.Step();
  w.Press(board, "Back");
  EXPECT_TRUE(MenuOnTop());
  EXPECT_FALSE(GameBoard::isEasyMode);
  EXPECT_TRUE(Client::Ins()->Cell->isFirst);
  EXPECT_EQ(Links::Calls().back(), "bottom banner sd");
  EXPECT_FLOAT_EQ(MainBGManager::Ins()->flower->color.a, 1);
}

TEST_F(MenuShell, TheFaceShowsATapForHalfASecondAndAResultUntilItIsTapped) {
  ASSERT_TRUE(w.Start());
  w.Press(w.Menu(), "BG/Button_Normal");
  GameBoardNormal* board = GameBoardNormal::Ins();
  ASSERT_NE(board, nullptr);
  // Looks the image up on each call, so every check reads the sprite shown at that moment.
  auto face = [&] { return MenuWorld::Find<Engine::Image>(board, "Top/Face")->sprite->name(); };
  EXPECT_EQ(face(), "face_normal");
  w.Press(board, "ScrollView/Board/Cells/Cell_4_6");
  EXPECT_EQ(face(), "face_surprised");
  w.world.StepSeconds(0.5f);
  EXPECT_EQ(face(), "face_normal");

  // The event is raised directly because the test does not know where the mines lie. The second
  // that follows is twice as long as a tap's face lasts, so a dead face still there is not on the
  // tap's timer.
  UICell::StopEmoChanged.Invoke(2);  // a mine
  w.world.StepSeconds(1);
  EXPECT_EQ(face(), "face_dead");
  w.Press(board, "Top/Face");
  EXPECT_EQ(face(), "face_normal");
  // A tap on the face resets the board's model and its clock along with the picture.
  EXPECT_TRUE(Client::Ins()->Cell->isFirst);
  EXPECT_EQ(TextAt(board, "Top/Time/Text"), "00:00");
}

TEST_F(MenuShell, AtTheHourTheClockStandsAndItsTimeIsNoRecord) {
  ASSERT_TRUE(w.Start());
  w.Press(w.Menu(), "BG/Button_Easy");
  auto* clock = MenuWorld::Find<UITime>(GameBoard::Ins(), "Top/Time/Text");
  // Starts the count at 3598, so the cap is two seconds away. The five seconds stepped below would
  // reach 3603 if nothing held the count at 3600, which shows as 60:00.
  clock->timeCount = UITime::Cap - 2;
  clock->StartTime();
  w.world.StepSeconds(5);
  EXPECT_EQ(TextAt(GameBoard::Ins(), "Top/Time/Text"), "60:00");
  EXPECT_EQ(UITime::minute * 60 + UITime::second, UITime::Cap);
  EXPECT_TRUE(UITime::IsCapped());
  EXPECT_TRUE(UITime::isStartCoroutine) << "a touch does not start it again";
  // A reset has to clear the capped state too, or the next game could set no record.
  clock->ReSetTime();
  EXPECT_FALSE(UITime::IsCapped());
  EXPECT_EQ(TextAt(GameBoard::Ins(), "Top/Time/Text"), "00:00");
}

TEST_F(MenuShell, ALanguageSwitchIsStoredAndReTextsTheOpenMenu) {
  ASSERT_TRUE(w.Start());
  int raised = 0;
  auto token = ZyPlugin::Localization::Localization::OnLanguageChanged.Add([&] { ++raised; });
  ModMenu::Ins()->ChangeLanguage(LanguageEnum::de);
  // The handler refers to the local counter, so it is removed before that goes out of scope.
  ZyPlugin::Localization::Localization::OnLanguageChanged.Remove(token);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(PlayerPrefsAES::GetString("lang", ""), "de");
  EXPECT_EQ(TextAt(w.Menu(), "BG/Button_Easy/Button_Right/Text"), "Leicht");
  // Checks only that the English sentence is gone, so the German wording is free to change. The
  // search heeds case: "win" inside a German word does not match.
  EXPECT_EQ(TextAt(w.Menu(), "BG/Button_Hard/False/Text_Lock").find("Win"), std::string::npos);
}

// Each back press has one handler: a board's back button on a board, the quit dialog on the
// menu and over dialogs without a back button; the menu itself is never closed.
TEST_F(MenuShell, TheBackKeyActsOncePerPress) {
  ASSERT_TRUE(w.Start());
  // Each pass starts and ends on the menu, so the second platform meets the same state as the
  // first.
  for (auto platform : {Engine::RuntimePlatform::LinuxPlayer, Engine::RuntimePlatform::Android}) {
    Engine::Application::SetPlatform(platform);
    w.Press(w.Menu(), "BG/Button_Easy");
    ASSERT_NE(GameBoard::Ins(), nullptr);
    // Drops the level start of the button press; what remains is the banner the menu asks for when
    // it comes back.
    Links::Clear();

    w.Play(Engine::InputScript().Key(0, Engine::KeyCode::Escape));
    EXPECT_TRUE(MenuOnTop()) << "the board's back button took the key";
    EXPECT_EQ(OnTop("DialogQuit"), nullptr);
    EXPECT_EQ(Links::Calls(), std::vector<std::string>{"bottom banner sd"});

    // The second press comes while the quit dialog is already open. Two groups on the page, the
    // menu's and one dialog's, show that no second dialog was stacked.
    w.Play(Engine::InputScript().Key(0, Engine::KeyCode::Escape).Key(5, Engine::KeyCode::Escape));
    Engine::GameObject* quit = OnTop("DialogQuit");
    ASSERT_NE(quit, nullptr) << "on the menu the key asks to quit, once";
    EXPECT_EQ(ZyUI::UIMod<ModMenu>::Ins()->Pages.back()->Groups.size(), 2u);
    w.Press(quit->transform(), "node/Button_Close");
    // Gives the dialog time to close before the stack is looked at.
    w.world.StepSeconds(0.6f);
    ASSERT_EQ(OnTop("DialogQuit"), nullptr);
    EXPECT_TRUE(MenuOnTop());
  }

  // The Android side takes quitting: the key steps back, down to the menu and no further.
  Client::Ins()->Config->SupportQuit = true;
  // The platform is still Android here, left by the last pass of the loop.
  w.Press(w.Menu(), "BG/Button_Easy");
  w.Play(Engine::InputScript().Key(0, Engine::KeyCode::Escape));
  EXPECT_TRUE(MenuOnTop());
  w.Play(Engine::InputScript().Key(0, Engine::KeyCode::Escape));
  EXPECT_TRUE(MenuOnTop());
  EXPECT_NE(MainGameBoard::Ins(), nullptr);
  EXPECT_EQ(OnTop("DialogQuit"), nullptr) << "the Android side's back key opens no quit dialog";
}

TEST_F(MenuShell, UpdatesAreAskedAfterStartUpThenOnResumeAtMostEveryThreeHours) {
  TestSupport::TestServer server(TestSupport::TestServer::Tls::Trusted);
  Engine::WebRequest::SetCaFile(TestSupport::TestServer::CaFile());
  server.On("/api/update/check", TestSupport::Reply::Text(R"({"P": {"Type": 0}})"));
  // The update check goes to the game-service backend's address, here the loopback server.
  setenv("ZY_GAMECENTER_BASE_URL", server.Url("").c_str(), 1);
  ASSERT_TRUE(w.Start());
  // Switched off, as the start-up leaves it, the check after start-up answers nothing.
  w.world.Step();
  // 0 means that no check has been answered yet.
  EXPECT_EQ(ModMenu::passUpdateTime, 0);
  auto* updater = ZyPlugin::Update::UpdateManager::Ins();
  // The last argument switches the check on; from here on a check reaches the server.
  updater->Init(Client::Ins()->Config->VersionCode, true);
  ModMenu::Ins()->CheckUpdateIfNeed();
  ASSERT_TRUE(TestSupport::StepUntil(w.world, [] { return ModMenu::passUpdateTime != 0; }));
  // Kept for comparison: a pass of the loop below asked again exactly when the stored time differs
  // from this one.
  int64_t first = ModMenu::passUpdateTime;

  struct Case {
    double later;  // seconds after the first check
    bool asks;
  };
  double elapsed = 0;
  size_t checks = 1;
  // The times count from the first check while Advance takes a difference, so the clock moves by
  // 3600, 7200 and 1 seconds. At 10800, exactly three hours, nothing is asked yet; one second
  // later it is.
  for (Case c : {Case{3600, false}, Case{10800, false}, Case{10801, true}}) {
    w.world.clock().Advance(c.later - elapsed);
    elapsed = c.later;
    // Pausing and resuming the application is what triggers the check.
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    if (c.asks) {
      ++checks;
      EXPECT_TRUE(TestSupport::StepUntil(w.world, [&] { return ModMenu::passUpdateTime != first; })) << c.later;
    }
    // One more step before the requests are counted, also in the passes that expect no new one.
    w.world.Step();
    EXPECT_EQ(server.Requests("/api/update/check").size(), checks) << c.later;
    EXPECT_EQ(ModMenu::passUpdateTime != first, c.asks) << c.later;
  }
  // The setting is static and would otherwise stay in force for later tests.
  Engine::WebRequest::SetCaFile("");
}

TEST_F(MenuShell, ADownloadedTextTableShowsAfterThePatchRestart) {
  std::ifstream in(std::string(ZY_SOURCE_DIR) + "/resources/en/UIPrefabText.json", std::ios::binary);
  std::string table((std::istreambuf_iterator<char>(in)), {});
  const std::string easy = R"("MainGameBoard_BG_Button_Easy_Button_Right_Text": "Easy")";
  // The entry must be present as written: std::string::replace throws when find returns npos.
  ASSERT_NE(table.find(easy), std::string::npos);
  table.replace(table.find(easy), easy.size(), R"("MainGameBoard_BG_Button_Easy_Button_Right_Text": "Easy, patched")");
  Engine::BundleWriter bundle;
  bundle.Add("en/UIPrefabText.json", table);
  // The checksum and the download below use these same bytes, so the two agree.
  std::string bytes = bundle.Bytes();

  TestSupport::TestServer server(TestSupport::TestServer::Tls::Trusted);
  Engine::WebRequest::SetCaFile(TestSupport::TestServer::CaFile());
  std::string patches = R"({"en_!_UIPrefabText": {"Version": 1, "Size": 1, "MD5": ")" +
                        ZyPlugin::Security::MD5Util::GetMD5(bytes) + R"("}})";
  // {0} stands for the patch's name and {1} for its version: "en_!_UIPrefabText" at version 1
  // gives the path the server answers below.
  std::string url = server.Url("/PatchDownload/{0}-{1}");
  // The handler captures by copy, so the count is shared through a pointer and the test can read
  // it afterwards.
  auto checks = std::make_shared<int>(0);
  server.On("/api/update/check", [=](const TestSupport::RecordedRequest&) {
    // The first check is answered with type 2 and brings the patch, each later one with type 0, so
    // the patch is offered only once.
    int type = (*checks)++ == 0 ? 2 : 0;
    return TestSupport::Reply::Text(R"({"P": {"Type": )" + std::to_string(type) +
                                    R"(, "PatchVersion": 4, "URL": ")" + url + R"(", "Patches": )" + patches + "}}");
  });
  server.On("/PatchDownload/en_!_UIPrefabText-1", TestSupport::Reply::Text(bytes));
  setenv("ZY_GAMECENTER_BASE_URL", server.Url("").c_str(), 1);
  ASSERT_TRUE(w.Start());
  EXPECT_EQ(TextAt(w.Menu(), "BG/Button_Easy/Button_Right/Text"), "Easy");
  // Refers to the menu stack of the first shell; it turns empty when that object is destroyed,
  // which tells a restart from a text changed in place.
  Engine::Ref<ModMenu> before = ModMenu::Ins();
  ZyPlugin::Update::UpdateManager::Ins()->Init(Client::Ins()->Config->VersionCode, true);
  ModMenu::Ins()->CheckUpdateIfNeed();
  // Polled while the shell is torn down and built again, so the menu, the path and the text may
  // each be missing for a while; that counts as not shown yet.
  auto shown = [] {
    Engine::Transform* t = MainGameBoard::Ins() ? MainGameBoard::Ins()->transform()->Find("BG/Button_Easy/Button_Right/Text") : nullptr;
    Engine::Text* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
    return text && text->text == "Easy, patched";
  };
  ASSERT_TRUE(TestSupport::StepUntil(w.world, shown));
  EXPECT_FALSE(before) << "the menu shell restarted";
  EXPECT_EQ(*checks, 2);
  EXPECT_EQ(ZyPlugin::Update::UpdateManager::Ins()->PatchVersionCode(), -1) << "the new shell starts it switched off";
  Engine::WebRequest::SetCaFile("");
}

}  // namespace
