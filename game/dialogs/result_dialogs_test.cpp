/*
 * Plays Easy boards by tapping cells and checks the result dialogs that follow: which one opens,
 * where its buttons lead, and what is counted, stored and reported on the way. A test lays a known
 * mine pattern, wins or hits a mine, then reads the page stack as text, where " | " parts the
 * groups and a panel shares a group with its dialog. HeldVideoTest adds control over when the
 * revive video is answered, so late and repeated answers can be tried.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/dialogs/game_test_support.h"

namespace DialogTesting {
namespace {

using ZyPlugin::Security::PlayerPrefsAES;

class ResultDialogsTest : public GameTest {
 protected:
  // A result button, then the dialog's closing animation.
  void Leave(const std::string& dialog, const std::string& button) {
    PressButton(dialog, button);
    world.StepSeconds(0.5f);
  }
  // A mine on the open Easy board laid with kWall, after the first tap opened rows 0 to 4.
  void HitMine() {
    TapCell(0, 0);
    TapCell(0, 5);
  }
  // Cells are told apart by sprite name: "gezi" is a covered cell and "mine" a revealed mine. The
  // cell must exist and carry an Image with an active sprite.
  std::string Shown(int x, int y) const {
    return CellAt(x, y)->GetComponent<Engine::Image>()->activeSprite()->name();
  }
  bool Active(const std::string& root, const std::string& path) const {
    Engine::GameObject* go = Find(root, path);
    return go && go->activeInHierarchy();
  }
  size_t CountStats(const std::string& event) const {
    std::vector<std::string> stats = Stats();
    // rfind from position 0 matches only at the start, so an event name alone counts it whatever
    // its values, and a longer text narrows the count to those values.
    return std::count_if(stats.begin(), stats.end(), [&](const std::string& s) { return s.rfind(event, 0) == 0; });
  }
};

TEST_F(ResultDialogsTest, WinningEasyShowsTheVictoryWithTheStoredBestTime) {
  OpenEasy(kWall);
  EXPECT_EQ(TopPage(), "GameBoard");
  WinWall(65);
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Victory");
  // 65 seconds are 1 minute and 5 seconds, so the dialog shows 01:05 and the two halves are stored
  // under separate keys.
  EXPECT_EQ(TextOf("Dialog_Victory", "node/BestTimes/Value"), "01:05");
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfMinute", 60), 1);
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfSecond", 60), 5);
  EXPECT_EQ(UIBestTime::NumberOfWinsInEasyMode, 1);
  EXPECT_EQ(Stats(), (std::vector<std::string>{"Level_Success id Easy time 65"}));

  Leave("Dialog_Victory", "Button_New_Game");
  EXPECT_EQ(TopPage(), "MainGameBoard");
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(CountStats("Ad_Is_Win_Play"), 1u);
}

TEST_F(ResultDialogsTest, ARevivedGameGoesOnWithItsClock) {
  OpenEasy(kWall);
  HitMine();
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Resurrection");
  // The clock stands still under the offer and runs again after the revive.
  EXPECT_FALSE(UITime::isStartCoroutine);
  EXPECT_FALSE(Active("Dialog_Resurrection", "node/Button_NO_THANKS"));

  PressButton("Dialog_Resurrection", "Button_Resurrection");
  world.StepSeconds(2);  // the video plays on the Android side
  EXPECT_EQ(TopPage(), "GameBoard");
  EXPECT_TRUE(UITime::isStartCoroutine);
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(Shown(0, 5), "gezi");  // the hit mine stays covered
  EXPECT_EQ(Stats(), (std::vector<std::string>{"Level_revive id Easy", "Ad_Reward_Reopen_Click",
                                               "Ad_Reward_Reopen_Finish"}));

  // These taps open the remaining safe cells while the hit mine stays covered, so a revived game
  // can still be won.
  TapCell(0, 9);
  TapCell(7, 5);
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Victory");
}

TEST_F(ResultDialogsTest, GivingUpShowsTheMinesAndTheDefeat) {
  OpenEasy(kWall);
  HitMine();
  // The refusal button comes late: still hidden after 1.3 seconds, shown by 1.6.
  world.StepSeconds(1.3f);
  EXPECT_FALSE(Active("Dialog_Resurrection", "node/Button_NO_THANKS"));
  world.StepSeconds(0.3f);
  EXPECT_TRUE(Active("Dialog_Resurrection", "node/Button_NO_THANKS"));

  Press(Find("Dialog_Resurrection", "node/Button_NO_THANKS"));
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Fail");
  EXPECT_EQ(Shown(3, 5), "mine");
  EXPECT_EQ(TextOf("Dialog_Fail", "node/BestTimes/Value"), "--:--");  // no record on Easy yet
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  // The time is still 0 although about 1.6 seconds went by under the offer, because the clock
  // stopped when the mine was hit.
  EXPECT_EQ(CountStats("Level_Failed id Easy time 0"), 1u);

  Leave("Dialog_Fail", "Button_Back_to_Game");
  EXPECT_EQ(TopPage(), "GameBoard");
  EXPECT_EQ(Shown(3, 5), "gezi");  // the same board, fresh
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(CountStats("Ad_Is_fail_Reopen_Play"), 1u);
}

TEST_F(ResultDialogsTest, TheThirdCountedGameOffersRatingBeforeTheVictory) {
  OpenEasy(kCorner);
  for (int game = 0; game < 3; ++game) {
    // A replay starts on a fresh board, so the mines are laid again before each win. With kCorner
    // one tap at (0, 0) wins.
    LayMines(kCorner);
    TapCell(0, 0);
    // The first pass wins at GameCount 0, which is a multiple of 3 as well but must not bring up
    // the rating offer.
    ASSERT_EQ(TopPage(), "GameBoard | Panel Dialog_Victory") << game;
    Leave("Dialog_Victory", "Button_Back_to_Game");
  }
  EXPECT_EQ(MainGameBoard::GameCount, 3);
  LayMines(kCorner);
  TapCell(0, 0);
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Rate_us_in_game");
  // The flag in memory is already false while the dialog is open; the stored preference changes
  // only when Rate is pressed.
  EXPECT_FALSE(model().IsRateUs);

  // Button_Late_false holds the place of the Later button until some point between 2.8 and 3.1
  // seconds.
  world.StepSeconds(2.8f);
  EXPECT_FALSE(Active("Dialog_Rate_us_in_game", "node/Button_Late"));
  EXPECT_TRUE(Active("Dialog_Rate_us_in_game", "node/Button_Late_false"));
  world.StepSeconds(0.3f);
  EXPECT_TRUE(Active("Dialog_Rate_us_in_game", "node/Button_Late"));
  EXPECT_FALSE(Active("Dialog_Rate_us_in_game", "node/Button_Late_false"));
  Leave("Dialog_Rate_us_in_game", "Button_Late");
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Victory");
  EXPECT_TRUE(PlayerPrefsAES::GetBool("IsRateUs", true));  // Later stores nothing

  // Not again on this board, even at the next multiple of 3.
  MainGameBoard::GameCount = 5;
  // Leaving counts the game, from 5 to 6, so the next win falls on a multiple of 3.
  Leave("Dialog_Victory", "Button_Back_to_Game");
  LayMines(kCorner);
  TapCell(0, 0);
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Victory");
}

TEST_F(ResultDialogsTest, RateStoresThatThePlayerIsNotAskedAgain) {
  MainGameBoard::GameCount = 3;
  OpenEasy(kWall);
  HitMine();
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Rate_us_in_game");
  Leave("Dialog_Rate_us_in_game", "Button_Rate");
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Resurrection");  // it stood in for the revive offer
  EXPECT_FALSE(PlayerPrefsAES::GetBool("IsRateUs", true));
}

// The revive's video held by the Android side, finished when the test says.
class HeldVideoTest : public ResultDialogsTest {
 protected:
  static constexpr int kShowVideo = 22;
  HeldVideoTest() { Native::Desktop::Ins().Hold(kShowVideo); }
  // Answer() takes the last of these, so a test must have asked for a video first.
  static std::vector<Native::CallRecord> held() { return Native::Desktop::Ins().CallsOf(kShowVideo); }
  // The Android side's answer to the last video's finish callback.
  static void Answer() { Native::Desktop::Ins().Answer(held().back().IntArg(2), R"({"Status":true})"); }
};

TEST_F(HeldVideoTest, TheReviveIsHandledOnceUnderADoublePressAndARepeatedAnswer) {
  OpenEasy(kWall);
  HitMine();
  world.StepSeconds(0.4f);
  Engine::Vector2 revive = Centre(Find("Dialog_Resurrection", "node/Button_Resurrection"));
  Engine::InputScript script;
  script.Tap(0, revive).Tap(3, revive);
  script.Play();
  world.Step(script.length() + 1);
  // One request means that the second tap was ignored. This is an ASSERT because Answer() needs a
  // call to reply to.
  ASSERT_EQ(held().size(), 1u);

  Answer();
  Answer();  // in the same frame, while the closed offer still exists
  world.Step();
  // If the second answer also stepped back, the board would be gone and one page left.
  EXPECT_EQ(menu().Pages.size(), 2u);  // the menu and the board
  EXPECT_EQ(TopPage(), "GameBoard");
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(CountStats("Ad_Reward_Reopen_Finish"), 1u);
}

TEST_F(HeldVideoTest, AnAnswerAfterGivingUpLeavesTheDefeatOpen) {
  OpenEasy(kWall);
  HitMine();
  PressButton("Dialog_Resurrection", "Button_Resurrection");
  world.StepSeconds(1.5f);
  Press(Find("Dialog_Resurrection", "node/Button_NO_THANKS"));
  ASSERT_EQ(TopPage(), "GameBoard | Panel Dialog_Fail");

  Answer();
  world.Step();
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Fail");
  // The 1 comes from giving up; the late answer must not add a second game.
  EXPECT_EQ(MainGameBoard::GameCount, 1);
}

TEST_F(HeldVideoTest, AnAnswerWhileAnotherGroupIsOverTheOfferClosesNothing) {
  OpenEasy(kWall);
  HitMine();
  PressButton("Dialog_Resurrection", "Button_Resurrection");
  // With another group on top, a plain step back would hit this panel rather than the offer.
  menu().Overlay({"UI/Panel"});
  Answer();
  world.Step();
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Resurrection | Panel");
  EXPECT_EQ(MainGameBoard::GameCount, 0);
}

TEST_F(ResultDialogsTest, ResultButtonsIgnorePressesWhileTheDialogCloses) {
  OpenEasy(kCorner);
  TapCell(0, 0);
  world.StepSeconds(0.4f);
  Engine::Vector2 back = Centre(Find("Dialog_Victory", "node/Button_Back_to_Game"));
  Engine::Vector2 menuButton = Centre(Find("Dialog_Victory", "node/Button_New_Game"));
  Engine::InputScript script;
  // The later taps aim at both buttons while the dialog is closing after the first; the last one
  // would lead to the menu.
  script.Tap(0, back).Tap(3, back).Tap(6, menuButton);
  script.Play();
  world.Step(script.length() + 1);
  world.StepSeconds(0.5f);

  EXPECT_EQ(TopPage(), "GameBoard");  // replayed: neither the menu nor a second step back
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(CountStats("Ad_Is_Win_Play"), 1u);
}

TEST_F(ResultDialogsTest, ACappedGameSetsNoRecord) {
  OpenEasy(kWall);
  WinWall(3700);
  ASSERT_EQ(TopPage(), "GameBoard | Panel Dialog_Victory");
  EXPECT_TRUE(UITime::IsCapped());
  EXPECT_EQ(TextOf("Dialog_Victory", "node/BestTimes/Value"), "--:--");
  // 60 is both the default passed here and the no-record value that a win without a record writes
  // back.
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfMinute", 60), 60);
  EXPECT_EQ(UIBestTime::NumberOfWinsInEasyMode, 1);  // still a win
  EXPECT_EQ(CountStats("Level_Success id Easy time 3600"), 1u);

  // Nor does it replace one.
  PlayerPrefsAES::SetInt("BestEasyTimeOfMinute", 5);
  // The keys are read again for each result, so a record written here is the one the next dialog
  // shows.
  PlayerPrefsAES::SetInt("BestEasyTimeOfSecond", 0);
  Leave("Dialog_Victory", "Button_Back_to_Game");
  LayMines(kWall);
  WinWall(3700);
  EXPECT_EQ(TextOf("Dialog_Victory", "node/BestTimes/Value"), "05:00");
  EXPECT_EQ(PlayerPrefsAES::GetInt("BestEasyTimeOfMinute", 60), 5);
}

TEST_F(ResultDialogsTest, PauseContinuesTheGameOrLeavesForTheMenu) {
  OpenEasy(kWall);
  TapCell(0, 0);
  world.StepSeconds(12);
  Press(Find("GameBoard", "Top/Stop"));
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Stop");
  EXPECT_FALSE(UITime::isStartCoroutine);

  Leave("Dialog_Stop", "Button_Back_to_Game");
  EXPECT_EQ(TopPage(), "GameBoard");
  EXPECT_TRUE(UITime::isStartCoroutine);
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(CountStats("Ad_Is_Replay_Play"), 1u);

  world.StepSeconds(3);
  Press(Find("GameBoard", "Top/Stop"));
  Leave("Dialog_Stop", "Button_New_Game");
  EXPECT_EQ(TopPage(), "MainGameBoard");
  EXPECT_EQ(MainGameBoard::GameCount, 2);
  // 12 seconds before the pause and 3 after it make 15, so the clock went on from where it
  // stopped.
  EXPECT_EQ(CountStats("Level_Start_Again id Easy time 15"), 1u);
}

}  // namespace
}  // namespace DialogTesting
