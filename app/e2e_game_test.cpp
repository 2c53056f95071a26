// Whole games through the program's start scene, played only by taps on the screen.
#include <gtest/gtest.h>

#include "app/e2e_test_support.h"
#include "engine/ui/image.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/screens/board_screens.h"
#include "ui/presentation/common_tip.h"

namespace {

using E2E::Game;
using ZyPlugin::Security::PlayerPrefsAES;

// Plays complete games by tapping the screen objects of the running program and stepping its
// world's time. Each fixture test calls g.Start() first; StartEasy then needs the menu on top,
// opens the Easy board and lays its mines with a first tap. From there a test reveals the safe
// cells or taps a mine, lets time pass, and compares the top screen group, the clock, the stored
// preferences and the static counters. Mines() can be used to pick cells only after a first tap,
// because a fresh board has none laid.
class EndToEnd : public ::testing::Test {
 protected:
  // Opens Easy from the menu and makes the first tap in its middle.
  void StartEasy() {
    // ASSERT macros leave the enclosing function with a plain return, so a helper that uses them
    // has to return void.
    g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
    g.world.StepSeconds(0.6f);
    ASSERT_NE(GameBoard::Ins(), nullptr);
    // The first tap is what lays the mines, so the seven of an Easy board can be counted only
    // after it.
    g.TapCell(4, 5);
    ASSERT_FALSE(Game::model().isFirst) << "the first tap laid no mines";
    ASSERT_EQ(Game::Mines().size(), 7u);
  }
  static std::string Clock() { return Game::TextOf("GameBoard", "Top/Time/Text"); }
  // Returns a readable text when the face object isn't found, so a comparison fails with that text
  // rather than through a null pointer.
  static std::string Face() {
    Engine::GameObject* face = Game::Find("GameBoard", "Top/Face");
    return face ? face->GetComponent<Engine::Image>()->sprite->name() : "(no face)";
  }

  // GoogleTest builds a new fixture for each test, so each one begins with its own Game.
  Game g;
};

TEST_F(EndToEnd, WinningEasyShowsVictoryAndStoresTheBestTimeAndTheWin) {
  ASSERT_TRUE(g.Start());
  StartEasy();
  // The clock shows whole seconds; the extra 0.05 puts the win just past the seventh count, well
  // short of the eighth.
  g.world.StepSeconds(7.05f);
  g.RevealAllSafe();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  EXPECT_EQ(Clock(), "00:07") << "the clock stops at the win";
  EXPECT_EQ(Game::TextOf("Dialog_Victory", "node/BestTimes/Value"), "00:07");
  // The record is kept as minutes and seconds under two keys, so seven seconds are 0 and 7. The
  // default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfMinute", -1), 0);
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfSecond", -1), 7);
  EXPECT_EQ(UIBestTime::NumberOfWinsInEasyMode, 1);
  // Winning takes only the safe cells: each mine must still be covered or flagged, unlike after a
  // defeat, where they are all uncovered.
  for (auto [x, y] : Game::Mines()) EXPECT_TRUE(Game::Covered(x, y) || Game::model().IsSign(x, y));

  // Back to Game: a fresh Easy board; a slower second win keeps the record.
  g.TapButton("Dialog_Victory", "node/Button_Back_to_Game");
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "GameBoard");
  // isFirst being true again means that this board has no mines yet, so the tap below lays a new
  // set.
  EXPECT_TRUE(Game::model().isFirst);
  EXPECT_EQ(Clock(), "00:00");
  g.TapCell(4, 5);
  // Nine seconds against the record of seven: the win count must rise to 2 while the stored and
  // shown best time stays at 7.
  g.world.StepSeconds(9.05f);
  g.RevealAllSafe();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  EXPECT_EQ(Game::TextOf("Dialog_Victory", "node/BestTimes/Value"), "00:07");
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfSecond", -1), 7);
  EXPECT_EQ(UIBestTime::NumberOfWinsInEasyMode, 2);
  // Two wins have been played, yet the count is 1, and New Game below takes it to 2. It moves with
  // the dialogs' buttons and not with the wins themselves.
  EXPECT_EQ(MainGameBoard::GameCount, 1);

  // New Game: back on the menu.
  g.TapButton("Dialog_Victory", "node/Button_New_Game");
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
  EXPECT_EQ(MainGameBoard::GameCount, 2);
  // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
  // logged errors.
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

TEST_F(EndToEnd, AMineOffersTheVideoRevivalAndTheSameGameGoesOn) {
  ASSERT_TRUE(g.Start());
  StartEasy();
  g.world.StepSeconds(3.05f);
  // The cell is remembered because the same mine is checked and flagged after the revival.
  auto [mx, my] = Game::Mines().front();
  g.TapCell(mx, my);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Resurrection");
  EXPECT_EQ(Clock(), "00:03");
  EXPECT_EQ(Face(), "face_dead");
  // One second is short of the 1.5 s after which the refusal button shows. The defeat test waits
  // 1.6 s and finds it.
  g.world.StepSeconds(1.0f);
  EXPECT_FALSE(Game::Shown("Dialog_Resurrection", "node/Button_NO_THANKS")) << "offered only after 1.5 s";
  g.world.StepSeconds(1.0f);
  // Two seconds have passed under the dialog, so a running clock would show 00:05 by now.
  EXPECT_EQ(Clock(), "00:03") << "the clock stands under the offer";

  // Revive: the stand-in's rewarded video pauses the app while it plays, then the board is back.
  g.Tap(Game::Find("Dialog_Resurrection", "node/Button_Resurrection"));
  EXPECT_EQ(Native::Desktop::Ins().CallsOf(22).size(), 1u) << "showVideoAds";
  // The board returns when the video has finished, so the test steps until it is on top; the limit
  // of 400 makes a revival that never ends fail instead of hanging.
  EXPECT_TRUE(g.StepUntil([] { return Game::TopGroup() == "GameBoard"; }, 400));
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(Face(), "face_normal");
  EXPECT_TRUE(UITime::isStartCoroutine) << "the clock goes on from its count";
  // Three seconds from before the mine plus two after it give 00:05; a clock restarted by the
  // revival would show 00:02.
  g.world.StepSeconds(2.0f);
  EXPECT_EQ(Clock(), "00:05");
  // The revival covers the hit mine again, which is what allows it to be flagged next.
  EXPECT_TRUE(Game::Covered(mx, my));

  // A long press flags the mine that was hit; the rest of the board is still to be won.
  g.Tap(Game::CellAt(mx, my), 40);
  EXPECT_TRUE(Game::model().IsSign(mx, my));
  // The counter shows mines minus flags in three digits: 7 - 1 = 6 gives 006.
  EXPECT_EQ(Game::TextOf("GameBoard", "Top/MinesCount/Text"), "006");
  g.RevealAllSafe();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  // The time from before the mine counts towards the record, since the revived game is still the
  // same game.
  EXPECT_EQ(Game::TextOf("Dialog_Victory", "node/BestTimes/Value"), "00:05");
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

TEST_F(EndToEnd, GivingUpAfterAMineShowsTheDefeatAndTheMines) {
  ASSERT_TRUE(g.Start());
  StartEasy();
  auto [mx, my] = Game::Mines().back();
  g.TapCell(mx, my);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_Resurrection");
  // Just past the 1.5 s delay of the refusal button, which is tapped next and so is asserted
  // first.
  g.world.StepSeconds(1.6f);
  ASSERT_TRUE(Game::Shown("Dialog_Resurrection", "node/Button_NO_THANKS"));
  g.Tap(Game::Find("Dialog_Resurrection", "node/Button_NO_THANKS"));
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Fail");
  EXPECT_EQ(Game::TextOf("Dialog_Fail", "node/Title/Text_Fail"), "Game Over");
  EXPECT_EQ(Game::TextOf("Dialog_Fail", "node/BestTimes/Value"), "--:--") << "Easy has no record yet";
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_TRUE(Native::Desktop::Ins().CallsOf(22).empty()) << "no video";
  // Giving up uncovers every mine, including those the player never touched.
  for (auto [x, y] : Game::Mines()) EXPECT_FALSE(Game::Covered(x, y)) << x << "," << y << " uncovered at the loss";

  // Back to Game: the same board again, fresh.
  g.TapButton("Dialog_Fail", "node/Button_Back_to_Game");
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "GameBoard");
  EXPECT_TRUE(Game::model().isFirst);
  EXPECT_EQ(Face(), "face_normal");
  EXPECT_EQ(Clock(), "00:00");
  EXPECT_EQ(MainGameBoard::GameCount, 1) << "the defeat's buttons count nothing";
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

TEST_F(EndToEnd, TheThirdFinishedGameOffersRateUsFirst) {
  ASSERT_TRUE(g.Start());
  // Game 1: a win, then Back to Game.
  StartEasy();
  g.RevealAllSafe();
  g.TapButton("Dialog_Victory", "node/Button_Back_to_Game");
  g.world.StepSeconds(0.6f);
  // Game 2: a mine and a revive, then the win; New Game.
  g.TapCell(4, 5);
  g.TapCell(Game::Mines().front().first, Game::Mines().front().second);
  g.world.StepSeconds(0.5f);
  g.Tap(Game::Find("Dialog_Resurrection", "node/Button_Resurrection"));
  ASSERT_TRUE(g.StepUntil([] { return Game::TopGroup() == "GameBoard"; }, 400));
  g.RevealAllSafe();
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_Victory") << "two counted games so far: no rate-us yet";
  g.TapButton("Dialog_Victory", "node/Button_New_Game");
  g.world.StepSeconds(0.6f);
  // Back to Game, the revive and New Game account for one each, which makes 3.
  ASSERT_EQ(MainGameBoard::GameCount, 3);

  // Game 3 ends on a mine: rate-us comes before the revive offer, Later only after 3 s.
  StartEasy();
  g.TapCell(Game::Mines().front().first, Game::Mines().front().second);
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Rate_us_in_game");
  EXPECT_FALSE(Game::Shown("Dialog_Rate_us_in_game", "node/Button_Late"));
  // Together with the 0.6 s above this is 3.1 s, just past the delay of the Later button.
  g.world.StepSeconds(2.5f);
  ASSERT_TRUE(Game::Shown("Dialog_Rate_us_in_game", "node/Button_Late"));
  g.Tap(Game::Find("Dialog_Rate_us_in_game", "node/Button_Late"));
  g.world.StepSeconds(0.6f);
  // Rate-us only goes in front of the revive offer; closing it must still lead there.
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Resurrection");
  // A stored false would be returned in place of the default true.
  EXPECT_TRUE(PlayerPrefsAES::GetBool("IsRateUs", true)) << "Later stores nothing";
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

TEST_F(EndToEnd, HardStaysLockedUntilANormalWin) {
  ASSERT_TRUE(g.Start());
  // The button has one child for each state, and exactly one may show: False while the board is
  // locked, True once it is open.
  EXPECT_TRUE(Game::Shown("MainGameBoard", "BG/Button_Hard/False"));
  EXPECT_FALSE(Game::Shown("MainGameBoard", "BG/Button_Hard/True"));
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Hard/False"));
  ASSERT_NE(UI::CommonTip::Ins(), nullptr);
  EXPECT_EQ(UI::CommonTip::Ins()->Content->text, "Win a game on the level below to unlock this board");
  // The locked plate must answer with the toast alone: no Hard board may be created and the menu
  // stays on top.
  EXPECT_EQ(GameBoardHard::Ins(), nullptr);
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");

  g.Tap(Game::Find("MainGameBoard", "BG/Button_Normal"));
  g.world.StepSeconds(0.6f);
  ASSERT_NE(GameBoardNormal::Ins(), nullptr);
  g.TapCell(4, 6);
  ASSERT_EQ(Game::Mines().size(), 15u);
  g.RevealAllSafe();
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  // The unlock rests on this stored count; with a default of 0, a win that wasn't stored fails
  // here.
  EXPECT_EQ(PlayerPrefsAES::GetInt("NumberOfWinsInNormalMode", 0), 1);
  g.TapButton("Dialog_Victory", "node/Button_New_Game");
  g.world.StepSeconds(0.6f);

  ASSERT_EQ(Game::TopGroup(), "MainGameBoard");
  // The menu must swap the plates on return from the game, without a restart of the program.
  EXPECT_TRUE(Game::Shown("MainGameBoard", "BG/Button_Hard/True"));
  EXPECT_FALSE(Game::Shown("MainGameBoard", "BG/Button_Hard/False"));
  EXPECT_TRUE(Game::Shown("MainGameBoard", "BG/Button_Expert/False")) << "Expert waits for a Hard win";
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Hard/True"));
  g.world.StepSeconds(0.6f);
  ASSERT_NE(GameBoardHard::Ins(), nullptr);
  // No cell has been tapped yet, so the mines aren't laid; the number the board is set up with is
  // read instead.
  EXPECT_EQ(Game::model().Width, 15);
  EXPECT_EQ(Game::model().initMinsNumber, 40);
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The TV build is the same program with the TV root searched first; the phone build stays as it is.
TEST(EndToEndBuilds, TheTVRootTurnsOnTVModeAndNothingElse) {
  for (bool tv : {false, true}) {
    // A new Game for each pass keeps the TV root of the second pass out of the first.
    Game g;
    // The TV root has to be in place before Start, which brings up the client whose Config is read
    // below.
    if (tv) Game::UseTVBuild();
    ASSERT_TRUE(g.Start()) << tv;
    const GameClient::ClientConfig& config = *GameClient::Client::Ins()->Config;
    EXPECT_EQ(config.TVMode, tv);
    EXPECT_EQ(config.ZyGameAppID, "minesweeper") << tv;
    EXPECT_EQ(config.VersionCode, 1) << tv;
  }
}

}  // namespace
