// The first tap's protected zone and the mine draws.
#include <gtest/gtest.h>

#include "game/rules/board_test_support.h"

namespace {

using BoardTesting::Pos;
using BoardTesting::TestBoard;

// One board the zone and placement tests loop over; the name only labels a failing case.
struct BoardSize {
  const char* name;
  int width, height, mines;
  // On Easy the arm spans 9 cells but the board has 8 columns, so at most 24 cells are protected:
  // 80 - 24 = 56. The wider boards fit all 25, such as 108 - 25 = 83.
  int fewestLeft;  // cells outside the largest zone that fits
};

const BoardSize kBoards[] = {
    {"Easy", 8, 10, 7, 56}, {"Normal", 9, 12, 15, 83}, {"Hard", 15, 20, 40, 275}, {"Expert", 19, 26, 99, 469}};

// Scans column by column, so the result is already in ascending pair order; callers compare and
// search it without sorting.
std::vector<Pos> Protected(ModCell& m) {
  std::vector<Pos> out;
  for (int x = 0; x < m.Width; ++x)
    for (int y = 0; y < m.heigh; ++y)
      if (m.CellsInit.at(x, y) == ModCell::Protected) out.push_back({x, y});
  return out;
}

// Clears the grid before marking, so repeated calls on one model do not add their zones together.
std::vector<Pos> ZoneAround(ModCell& m, Pos tap) {
  m.InitMines();
  m.AdjacentEmpty(tap.first, tap.second);
  return Protected(m);
}

// Corners, the middle of each edge and the centre.
std::vector<Pos> Taps(const BoardSize& b) {
  // Last column and row, not the sizes: Easy gives 7 and 9, and integer halving puts its centre
  // tap at (3, 4).
  int w = b.width - 1, h = b.height - 1;
  return {{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, 0}, {w / 2, h}, {0, h / 2}, {w, h / 2}, {w / 2, h / 2}};
}

TEST(MineZone, CoversWhatFitsOfTheZoneUnshifted) {
  for (const BoardSize& b : kBoards) {
    SCOPED_TRACE(b.name);
    TestBoard t(b.width, b.height, b.mines);
    int w = b.width - 1, h = b.height - 1;
    // The zone leans: more of it lies below and to the left of the tap.
    EXPECT_EQ(ZoneAround(t.model, {0, 0}).size(), 11u);
    // A corner keeps the tap and two arms of four, 9 cells, plus the offsets that lean inwards:
    // two here, only (1,-1) at (0, h), and three at (w, h).
    EXPECT_EQ(ZoneAround(t.model, {w, 0}).size(), 11u);
    EXPECT_EQ(ZoneAround(t.model, {0, h}).size(), 10u);
    EXPECT_EQ(ZoneAround(t.model, {w, h}).size(), 12u);
    size_t largest = 0;
    for (int x = 0; x <= w; ++x)
      for (int y = 0; y <= h; ++y) largest = std::max(largest, ZoneAround(t.model, {x, y}).size());
    EXPECT_EQ(b.width * b.height - static_cast<int>(largest), b.fewestLeft);
  }
}

TEST(MineZone, ZoneShapeAroundTheCentre) {
  TestBoard t(19, 26, 99);
  std::vector<Pos> zone = ZoneAround(t.model, {9, 13});
  std::vector<Pos> expected;
  for (auto [dx, dy] : std::vector<Pos>{{0, -4}, {0, -3}, {0, -2}, {-3, -1}, {-2, -1}, {-1, -1}, {0, -1}, {1, -1},
                                        {-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {0, 0},  {1, 0},   {2, 0},  {3, 0},
                                        {4, 0},  {-1, 1}, {0, 1},  {1, 1},  {2, 1},  {-1, 2}, {0, 2},  {0, 3}, {0, 4}})
    expected.push_back({9 + dx, 13 + dy});
  // The table is in reading order, row by row, while the scan returns columns first.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(zone, expected);
}

// Every draw lands on the zone first, then a mine is drawn twice; neither counts, and the
// mines land on the first free cells asked for, all of them.
TEST(MinePlacement, FirstTapNeverHitsAMineAnywhereOnAnyBoard) {
  for (const BoardSize& b : kBoards)
    for (Pos tap : Taps(b)) {
      SCOPED_TRACE(std::string(b.name) + " tap " + std::to_string(tap.first) + "," + std::to_string(tap.second));
      TestBoard t(b.width, b.height, b.mines);
      std::vector<Pos> zone = ZoneAround(t.model, tap);
      std::vector<Pos> draws = zone;
      std::vector<Pos> mines;
      for (int x = 0; x < b.width && static_cast<int>(mines.size()) < b.mines; ++x)
        for (int y = 0; y < b.height && static_cast<int>(mines.size()) < b.mines; ++y)
          if (std::find(zone.begin(), zone.end(), Pos{x, y}) == zone.end()) mines.push_back({x, y});
      // Repeats the first mine ahead of the full list, so its second draw must be refused. Easy
      // tapped at (0, 0) scripts 11 zone draws, 1 repeat and 7 mines, 19 in all.
      draws.push_back(mines[0]);
      draws.insert(draws.end(), mines.begin(), mines.end());

      t.Lay(tap, draws);

      // Zero left over shows that refused draws were replaced: had one counted as laid, the loop
      // would have ended early.
      EXPECT_EQ(t.drawsLeft, 0u);
      EXPECT_EQ(t.MineCount(), b.mines);
      for (Pos p : mines) EXPECT_TRUE(t.at(p.first, p.second).isMine);
      for (Pos p : zone) EXPECT_FALSE(t.at(p.first, p.second).isMine);
      t.Flood(tap.first, tap.second);
      EXPECT_NE(t.at(tap.first, tap.second).ShownName(), "mine");
      EXPECT_FALSE(t.at(tap.first, tap.second).IsCovered());
    }
}

TEST(MinePlacement, MoreMinesThanFreeCellsAreCappedWithAnError) {
  TestBoard t(8, 10, 70);
  std::vector<Pos> zone = ZoneAround(t.model, {4, 5});
  // A tap in column 4 loses only the arm's tip at column 8, so 24 cells are protected and 56 stay
  // free for the 70 mines asked for.
  ASSERT_EQ(zone.size(), 24u);
  std::vector<Pos> draws;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 10; ++y)
      if (std::find(zone.begin(), zone.end(), Pos{x, y}) == zone.end()) draws.push_back({x, y});

  t.Lay({4, 5}, draws);

  EXPECT_TRUE(t.world.log().Contains(Engine::LogLevel::Error, "70 mines do not fit in the 56 cells"));
  EXPECT_EQ(t.model.initMinsNumber, 56);
  EXPECT_EQ(t.MineCount(), 56);
  EXPECT_EQ(t.drawsLeft, 0u);
  // Every cell left covered is a mine: revealing the zone wins.
  for (Pos p : zone) t.Reveal(p.first, p.second);
  EXPECT_TRUE(t.model.IsWin());
}

TEST(MinePlacement, APositionWithoutACellTakesNoMine) {
  TestBoard t(8, 10, 2, {{7, 9}});
  // The position without a cell is drawn twice and refused both times, so the two mines need all
  // four draws.
  t.Lay({0, 0}, {{7, 9}, {6, 9}, {7, 9}, {5, 9}});
  EXPECT_EQ(t.drawsLeft, 0u);
  EXPECT_TRUE(t.at(6, 9).isMine);
  EXPECT_TRUE(t.at(5, 9).isMine);
  EXPECT_EQ(t.MineCount(), 2);
}

}  // namespace
