/*
 * Plays finished games through a real UIBestTime widget and checks the text shown, the stored
 * records, the win counts and the reported stats. A test may first store a record, then calls
 * Show, which puts the board's mode flag, the client's cell model and the clock's statics in place
 * before it adds the widget, because the widget reads them on becoming active. Flags and counts
 * are statics that outlive a test, so the fixture resets them before each one.
 */
#include "game/records/ui_best_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/client.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/core/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/util/test_temp_dir.h"
#include "game/records/stats_test_support.h"
#include "game/rules/mod_cell.h"
#include "game/screens/board_screens.h"
#include "game/screens/ui_time.h"

namespace {

using ZyPlugin::Security::PlayerPrefsAES;

using GameTesting::Stats;

// A best-time text shown after a game on one board, won or lost, at a given clock.
class BestTimeTest : public ::testing::Test {
 protected:
  BestTimeTest() {
    Engine::Paths::SetPersistentDataPath(data.path());
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    GameClient::Client::Create()->AddModules();
    GameBoard::isEasyMode = GameBoardNormal::isNormalMode = GameBoardHard::IsHardMode = GameBoardExpert::isExpertMode = false;
    UIBestTime::NumberOfWinsInEasyMode = UIBestTime::NumberOfWinsInNormalMode = 0;
    UIBestTime::NumberOfWinsInHardMode = UIBestTime::NumberOfWinsInExpertMode = 0;
    GameTesting::ClearStats();
  }
  ~BestTimeTest() override {
    GameBoard::isEasyMode = GameBoardNormal::isNormalMode = GameBoardHard::IsHardMode = GameBoardExpert::isExpertMode = false;
  }

  // The widget made active after a game of `seconds` on the board whose flag is `played`.
  std::string Show(bool& played, bool won, int seconds) {
    // `played` refers to the board's own static flag, so setting it picks the board that acts. The
    // 1 x 1 model below has no cell, so IsWin lowers its count from 1 to 0, which equals 0 mines
    // but not 1.
    played = true;
    // A model without cells has nothing left to reveal: won without mines, lost with one.
    GameClient::Client::Ins()->Cell->Init(1, 1, won ? 0 : 1);
    // 187 seconds become minute 3 and second 7.
    UITime::minute = seconds / 60;
    UITime::second = seconds % 60;
    auto* go = Engine::GameObject::Create("BestTime");
    go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Text>()->text = "--:--";
    // Added last: the text is read right after, so the widget does its work while being added and
    // needs the Text with its placeholder by then.
    go->AddComponent<UIBestTime>();
    std::string shown = go->GetComponent<Engine::Text>()->text;
    Engine::Object::Destroy(go);
    world.Step();
    played = false;
    return shown;
  }

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
};

TEST_F(BestTimeTest, ALowerTimeBecomesTheRecordAndAHigherOneLeavesIt) {
  PlayerPrefsAES::SetInt("BestNormalTimeOfMinute", 2);
  PlayerPrefsAES::SetInt("BestNormalTimeOfSecond", 10);
  EXPECT_EQ(Show(GameBoardNormal::isNormalMode, true, 110), "01:50");
  // The record is now 110 seconds, so 125 leaves it alone although it beats the 130 seconds stored
  // at the start.
  EXPECT_EQ(Show(GameBoardNormal::isNormalMode, true, 125), "01:50");
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestNormalTimeOfMinute", 60), 1);
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestNormalTimeOfSecond", 60), 50);
  EXPECT_EQ(PlayerPrefsAES::GetInt("NumberOfWinsInNormalMode", 0), 2);
  // The stats carry the time of the game in seconds, not the record: 125 is reported while 01:50
  // is shown.
  EXPECT_EQ(Stats(), (std::vector<std::string>{"Level_Success id Normal time 110", "Level_Success id Normal time 125"}));
}

TEST_F(BestTimeTest, ARecordOfAnEarlierRunStands) {
  PlayerPrefsAES::SetInt("BestEasyTimeOfMinute", 0);  // a stored 0 is a real value
  PlayerPrefsAES::SetInt("BestEasyTimeOfSecond", 45);
  EXPECT_EQ(Show(GameBoard::isEasyMode, true, 70), "00:45");
  EXPECT_EQ(UIBestTime::NumberOfWinsInEasyMode, 1);
  EXPECT_EQ(PlayerPrefsAES::GetInt("NumberOfWinsInEasyMode", -1), -1);  // Easy wins live in memory
}

TEST_F(BestTimeTest, AFirstWinOnHardStoresTheRecordAndTheCount) {
  // With nothing stored the record stands at 60:60, so 3:07 is lower and is taken.
  EXPECT_EQ(Show(GameBoardHard::IsHardMode, true, 187), "03:07");
  EXPECT_EQ(PlayerPrefsAES::GetInt("NumberOfWinsInHardMode", 0), 1);
  EXPECT_EQ(UIBestTime::NumberOfWinsInHardMode, 1);
}

TEST_F(BestTimeTest, ALossShowsOnlyARecordThatExists) {
  EXPECT_EQ(Show(GameBoardExpert::isExpertMode, false, 42), "--:--");
  PlayerPrefsAES::SetInt("BestExpertTimeOfMinute", 12);
  PlayerPrefsAES::SetInt("BestExpertTimeOfSecond", 3);
  // 42 seconds is lower than 12:03, yet a lost game leaves the record as it is.
  EXPECT_EQ(Show(GameBoardExpert::isExpertMode, false, 42), "12:03");
  EXPECT_EQ(UIBestTime::NumberOfWinsInExpertMode, 0);
  EXPECT_EQ(Stats(), (std::vector<std::string>{"Level_Failed id Expert time 42", "Level_Failed id Expert time 42"}));
}

TEST_F(BestTimeTest, AGameAtTheClocksCapIsNoRecord) {
  EXPECT_EQ(Show(GameBoardNormal::isNormalMode, true, UITime::Cap), "--:--");
  // 60 is also the default passed here, so this holds when nothing was stored.
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestNormalTimeOfMinute", 60), 60);
  EXPECT_EQ(UIBestTime::NumberOfWinsInNormalMode, 1);
}

TEST_F(BestTimeTest, AboveAHundredWinsTheCountInMemoryStartsAgain) {
  // The next win makes 101: that number is stored, while the count in memory goes back to 1.
  UIBestTime::NumberOfWinsInNormalMode = 100;
  Show(GameBoardNormal::isNormalMode, true, 30);
  EXPECT_EQ(UIBestTime::NumberOfWinsInNormalMode, 1);
  EXPECT_EQ(PlayerPrefsAES::GetInt("NumberOfWinsInNormalMode", 0), 101);
}

}  // namespace
