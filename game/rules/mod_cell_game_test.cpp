// The win test, replay, giving up, revive, registration and the module's own operations.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/screens/ui_time.h"
#include "game/rules/board_test_support.h"
#include "game/rules/mod_game_board.h"

namespace {

using BoardTesting::Pos;
using BoardTesting::TestBoard;

// Seven mines of the Easy board, laid by a first tap at (0, 0).
const std::vector<Pos> kMines = {{7, 9}, {6, 2}, {3, 6}, {5, 5}, {1, 8}, {7, 0}, {4, 3}};

// An 8 x 10 board with its 7 mines already laid and every cell still covered, which leaves 73 free
// cells to reveal. The tests change cells directly through the TestBoard helpers, so nothing calls
// IsWin for them.
class Game : public ::testing::Test {
 protected:
  Game() { t.Lay({0, 0}, kMines); }
  void FlagMines() {
    for (Pos p : kMines) t.Flag(p.first, p.second);
  }
  // Reveals cell by cell, without the flood, so exactly the cell at `except` stays covered. The
  // default (-1, -1) matches no cell.
  void RevealFree(Pos except = {-1, -1}) {
    for (auto& [p, c] : t.cells)
      if (!c->isMine && p != except) t.Reveal(p.first, p.second);
  }
  TestBoard t{8, 10, 7};
};

TEST_F(Game, FlaggingEveryMineAndNothingElseWinsWithCellsStillCovered) {
  FlagMines();
  // Nothing is revealed, so the count of unrevealed cells stays at 80 and only the flag half of
  // the win test can hold: 7 flagged mines and 7 flags in all.
  EXPECT_TRUE(t.model.IsWin());
  EXPECT_EQ(t.model.MarkedMines, 7);
}

TEST_F(Game, OneExtraFlagPreventsTheFlagWin) {
  FlagMines();
  // The flagged mines still number 7, but the flags now number 8, so the two halves of the flag
  // test disagree.
  t.Flag(2, 2);
  EXPECT_FALSE(t.model.IsWin());
  t.Unflag(2, 2);
  EXPECT_TRUE(t.model.IsWin());
}

TEST_F(Game, RevealingEveryFreeCellWinsWhateverTheFlags) {
  // 72 of the 73 free cells are revealed, which leaves 80 - 72 = 8 unrevealed cells against 7
  // mines. Revealing (2, 2) at the end brings that to 7.
  RevealFree({2, 2});
  EXPECT_FALSE(t.model.IsWin());
  t.Flag(2, 2);  // a wrong flag on the last free cell: still unrevealed
  EXPECT_FALSE(t.model.IsWin());
  t.Unflag(2, 2);
  t.Flag(7, 9);  // one right flag changes nothing
  t.Reveal(2, 2);
  EXPECT_TRUE(t.model.IsWin());
}

TEST_F(Game, UnflaggingACountedMineTakesItOffTheTally) {
  FlagMines();
  // This call has to come before the flag is removed: it marks the mines as counted and brings the
  // tally to 7. The next call finds (4, 3) counted but no longer flagged, and takes it off again.
  ASSERT_TRUE(t.model.IsWin());
  t.Unflag(4, 3);
  EXPECT_FALSE(t.model.IsWin());
  EXPECT_EQ(t.model.MarkedMines, 6);
  EXPECT_FALSE(t.at(4, 3).isVisted);
}

TEST_F(Game, GivingUpShowsMinesAndWrongFlagsAndTheReviveRestoresTheFlags) {
  t.Flag(7, 9);  // right
  t.Flag(2, 2);  // wrong
  t.at(4, 3).isGameOver = true;
  std::vector<std::string> heard;
  t.model.StartTimeInResurrectionEvent.Add([&] { heard.push_back("clock"); });
  t.model.ResetEmoEvent.Add([&] { heard.push_back("face"); });

  // Only pictures change here. The flag state of (7, 9) stays set although its picture is now a
  // mine.
  t.model.UncoverMines();
  EXPECT_EQ(t.at(7, 9).ShownName(), "mine");
  EXPECT_EQ(t.at(4, 3).ShownName(), "mine");
  EXPECT_EQ(t.at(2, 2).ShownName(), "wrong_flag");
  EXPECT_TRUE(t.at(7, 9).isSign);

  t.model.Resurrection();
  // The revive finds a wrong flag by its picture, so it depends on what UncoverMines showed.
  EXPECT_EQ(t.at(2, 2).ShownName(), "qizi");
  EXPECT_TRUE(t.at(2, 2).isSign);
  EXPECT_FALSE(t.at(4, 3).isGameOver);
  // The clock listener is heard before the face listener, in the order in which Resurrection
  // raises the events.
  EXPECT_EQ(heard, (std::vector<std::string>{"clock", "face"}));
}

TEST_F(Game, AfterAReviveTheHitMineIsStillCovered) {
  t.Reveal(0, 0);
  // UncoverMines is not called in this test, so the mine keeps its covered picture; the revive
  // clears isGameOver and leaves the rest of the cell alone.
  t.at(4, 3).isGameOver = true;
  t.model.Resurrection();
  EXPECT_TRUE(t.at(4, 3).IsCovered());
  EXPECT_FALSE(t.at(4, 3).isSign);
  EXPECT_TRUE(t.at(4, 3).isMine);
  EXPECT_EQ(t.at(0, 0).ShownName(), "empty");
}

TEST_F(Game, ResumeCoversEverythingAndShowsTheMineCount) {
  UITime::isStartCoroutine = true;
  auto* counter = Engine::GameObject::Create("Counter")->AddComponent<Engine::Text>();
  ModCell::MinesCount = counter;
  FlagMines();
  // Run for its side effects: it sets isVisted on the mines and MarkedMines to 7, so that Resume
  // has something to clear. RevealFree does the same for isNumber.
  t.model.IsWin();
  RevealFree();

  t.model.Resume();

  EXPECT_FALSE(UITime::isStartCoroutine) << "the clock stands until the next first touch";
  EXPECT_EQ(counter->text, "007");
  EXPECT_TRUE(t.world.log().Contains("CountOfMines.MinesCountShow7"));
  EXPECT_TRUE(t.model.isFirst);
  EXPECT_EQ(t.model.MarkedMines, 0);
  // The picture holds nothing but covered cells and line ends.
  EXPECT_EQ(t.Picture().find_first_not_of("#\n"), std::string::npos);
  for (auto& [p, c] : t.cells) {
    EXPECT_FALSE(c->isMine || c->isSign || c->isNumber || c->isVisted || c->isGameOver);
  }
  // The layout stays until the next first tap clears it.
  EXPECT_EQ(t.model.CellsInit.at(7, 9), ModCell::Mine);
}

TEST(MinesText, ThreeDigits) {
  EXPECT_EQ(ModCell::MinesText(7), "007");
  EXPECT_EQ(ModCell::MinesText(99), "099");
  EXPECT_EQ(ModCell::MinesText(1234), "1234");
  // The sign stands outside the three digits; a plain "%03d" would give "-05".
  EXPECT_EQ(ModCell::MinesText(-5), "-005");
}

TEST(Registration, OffTheBoardAndTakenPositionsAreRefusedWithAnError) {
  // The hole at (3, 3) is the one free position. Column 8 is just past the last column, 7, and (2,
  // 2) is taken.
  TestBoard t(8, 10, 7, {{3, 3}});
  auto* extra = Engine::GameObject::Create("Extra")->AddComponent<BoardTesting::ProbeCell>();
  EXPECT_FALSE(t.model.RegisterCell(extra, 8, 0));
  EXPECT_TRUE(t.world.log().Contains(Engine::LogLevel::Error, "Extra lies at (8, 0), off the 8 x 10 board"));
  EXPECT_FALSE(t.model.RegisterCell(extra, 2, 2));
  EXPECT_TRUE(t.world.log().Contains(Engine::LogLevel::Error, "Extra lies at (2, 2) where Cell_2_2 already is"));
  // The refused cell did not displace the first one.
  EXPECT_EQ(t.model.CellAt(2, 2), &t.at(2, 2));
  EXPECT_TRUE(t.model.RegisterCell(extra, 3, 3));
  EXPECT_EQ(t.model.CellAt(3, 3), extra);
}

TEST(Registration, AMissingCellIsOffTheBoardInEveryQuery) {
  TestBoard t(8, 10, 1, {{3, 3}});
  // The first draw falls on the hole and lays no mine there, so the single mine comes from the
  // second draw, at (0, 0).
  t.Lay({7, 9}, {{3, 3}, {0, 0}});
  EXPECT_EQ(t.model.CellAt(3, 3), nullptr);
  EXPECT_FALSE(t.model.IsMine(3, 3));
  EXPECT_FALSE(t.model.IsSign(3, 3));
  EXPECT_FALSE(t.model.isCell(3, 3));
  EXPECT_FALSE(t.model.IslittleCell(3, 3));
  EXPECT_FALSE(t.model.IsMine(-1, 0));
  // The position is off the board, but its diagonal neighbour (0, 0) holds the mine.
  EXPECT_EQ(t.model.AdjacentMines(-1, -1), 1);
  // A chord on a position without a cell has no result to check; both calls only have to return.
  t.model.AdjacentElimination(3, 3);
  t.model.AdjacentRecovery(3, 3);
  // The flood goes round the hole, and the hole needs no revealing to win.
  t.Flood(7, 9);
  // 80 positions less the hole and the 78 free cells the flood revealed leave 1, the number of
  // mines.
  EXPECT_TRUE(t.model.IsWin());
}

TEST(Module, OperationsOfBothModules) {
  TestBoard t(8, 10, 7);
  int continued = 0;
  t.model.Init(nullptr, nullptr, [&] { ++continued; });
  // An empty callback is skipped, so the counter stays at 1.
  t.model.Init(nullptr, nullptr, nullptr);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(t.model.ToJsonKey(), "Cell");
  ASSERT_TRUE(t.model.ToJsonValue());
  EXPECT_EQ(t.model.ToJsonValue()->Count(), 0);

  ModGameBoard board;
  board.Init(nullptr, nullptr, [&] { ++continued; });
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(board.ToJsonKey(), "GameBoard");
  EXPECT_EQ(board.ToJsonValue()->Count(), 0);
}

TEST(Module, NewBoardReadsTheRateUsPreference) {
  // Here for its set-up of the world and the data path; the model under test is the separate one
  // below.
  TestBoard t(8, 10, 7);
  ModCell fresh;
  EXPECT_EQ(fresh.initMinsNumber, 9);
  EXPECT_TRUE(fresh.isFirst);
  EXPECT_TRUE(fresh.IsRateUs);
  ZyPlugin::Security::PlayerPrefsAES::SetBool("IsRateUs", false);
  fresh.Init(9, 12, 15);
  EXPECT_FALSE(fresh.IsRateUs);
  EXPECT_EQ(fresh.Width, 9);
  EXPECT_EQ(fresh.heigh, 12);
  EXPECT_EQ(fresh.initMinsNumber, 15);
  EXPECT_EQ(fresh.CountOfCell, 108);
  // The new grid has its size but no cell has registered in it yet.
  EXPECT_EQ(fresh.CellAt(0, 0), nullptr);
}

}  // namespace
