// The flood reveal and the chord.
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "game/rules/board_test_support.h"

namespace {

using BoardTesting::Pos;
using BoardTesting::TestBoard;

// Mines down column 5 of the Easy board; the first tap at (0, 0) keeps its zone clear of them.
std::vector<Pos> ColumnOfMines() {
  std::vector<Pos> m;
  for (int y = 0; y < 10; ++y) m.push_back({5, y});
  return m;
}

TEST(FloodReveal, StopsAtNumbersAndAtFlags) {
  TestBoard t(8, 10, 10);
  t.Lay({0, 0}, ColumnOfMines());
  for (int y = 0; y < 10; ++y) t.Flag(1, y);  // flagged zero cells: a wall the flood cannot pass

  t.Flood(3, 5);

  EXPECT_EQ(t.Picture(),
            "#F..2###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..3###\n"
            "#F..2###\n");
  for (int y = 0; y < 10; ++y) EXPECT_TRUE(t.at(1, y).isSign);
  EXPECT_TRUE(t.at(4, 3).isNumber);
  EXPECT_FALSE(t.at(3, 3).isNumber);
}

TEST(FloodReveal, AFlaggedStartRevealsNothing) {
  TestBoard t(8, 10, 10);
  t.Lay({0, 0}, ColumnOfMines());
  t.Flag(2, 2);
  t.Flood(2, 2);
  EXPECT_TRUE(t.reveals.empty());
}

// The flood as the recursive definition states it, on plain arrays.
struct Reference {
  int w, h;
  std::vector<std::vector<bool>> mine, flag, visited;
  std::vector<Pos> order;
  int Count(int x, int y) const {
    int n = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        int nx = x + dx, ny = y + dy;
        if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h && mine[nx][ny]) ++n;
      }
    return n;
  }
  void DSF(int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || visited[x][y] || flag[x][y]) return;
    order.push_back({x, y});
    if (Count(x, y) > 0) return;
    visited[x][y] = true;
    const Pos flood[] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, 1}, {1, -1}, {0, -1}, {0, 1}};
    for (auto [dx, dy] : flood) DSF(x + dx, y + dy);
  }
};

TEST(FloodReveal, VisitsCellsInTheRecursiveOrder) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    TestBoard t(19, 26, 30);
    Reference ref{19, 26, {}, {}, {}, {}};
    ref.mine = ref.flag = ref.visited = std::vector<std::vector<bool>>(19, std::vector<bool>(26, false));
    for (int i = 0; i < 30; ++i) {
      int x = static_cast<int>(rng() % 19), y = static_cast<int>(rng() % 26);
      ref.mine[x][y] = t.at(x, y).isMine = true;
    }
    for (int i = 0; i < 25; ++i) {
      int x = static_cast<int>(rng() % 19), y = static_cast<int>(rng() % 26);
      ref.flag[x][y] = true;
      t.Flag(x, y);
    }
    int sx, sy;
    do {
      sx = static_cast<int>(rng() % 19), sy = static_cast<int>(rng() % 26);
    } while (ref.mine[sx][sy] || ref.flag[sx][sy]);

    ref.DSF(sx, sy);
    t.Flood(sx, sy);
    EXPECT_EQ(t.reveals, ref.order);
  }
}

TEST(FloodReveal, OpensAWholeEmptyExpertBoard) {
  TestBoard t(19, 26, 0);
  t.Flood(0, 0);
  EXPECT_EQ(t.reveals.size(), 19u * 26u);
  EXPECT_EQ(t.Picture().find('#'), std::string::npos);
}

// Around the number at (3, 3): one mine at (2, 4), a second mine at (3, 1) that only makes
// (3, 2) a number too. Ring order of the neighbours: (4,3) (2,3) (3,2) (3,4) (2,4) (2,2) (4,4) (4,2).
class Chord : public ::testing::Test {
 protected:
  Chord() {
    t.Lay({7, 9}, {{2, 4}, {3, 1}});
    t.Reveal(3, 3);
  }
  TestBoard t{8, 10, 2};
};

TEST_F(Chord, ShortOfFlagsOnlyPressesAndTheReleaseRestores) {
  t.Reveal(4, 4);
  ASSERT_EQ(t.at(3, 3).ShownName(), "1");
  const std::string before = t.Picture();

  t.model.AdjacentElimination(3, 3);

  EXPECT_EQ(t.Picture(),
            "########\n"
            "########\n"
            "########\n"
            "########\n"
            "########\n"
            "##pp.###\n"
            "##p1p###\n"
            "##ppp###\n"
            "########\n"
            "########\n");
  EXPECT_EQ(t.at(2, 4).mineHits, 0);
  t.model.AdjacentRecovery(3, 3);
  EXPECT_EQ(t.Picture(), before);
}

TEST_F(Chord, EnoughFlagsRevealTheUnflaggedNeighbours) {
  t.Flag(2, 4);
  t.model.AdjacentElimination(3, 3);
  // (4, 3) has no mine around: the flood from it opens all but the mines and (3, 0), which only
  // numbers border.
  EXPECT_EQ(t.Picture(),
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            ".111....\n"
            ".1F1....\n"
            ".111....\n"
            "..111...\n"
            "..1#1...\n"
            "..1#1...\n");
  EXPECT_EQ(t.at(2, 4).mineHits, 0);
}

TEST_F(Chord, AWrongFlagLetsItReachTheMineOnceAndLeavesLaterNeighboursPressed) {
  t.Flag(4, 3);  // wrong: the mine is at (2, 4)
  t.model.AdjacentElimination(3, 3);

  EXPECT_EQ(t.at(2, 4).mineHits, 1);
  int hits = 0;
  for (auto& [p, c] : t.cells) hits += c->mineHits;
  EXPECT_EQ(hits, 1);
  // (2,3), (3,2) and (3,4) came before the mine; (2,2), (4,4) and (4,2) after it.
  EXPECT_EQ(t.Picture(),
            "########\n"
            "########\n"
            "########\n"
            "########\n"
            "########\n"
            "##p1p###\n"
            "##11F###\n"
            "##p1p###\n"
            "########\n"
            "########\n");
  t.model.AdjacentRecovery(3, 3);
  EXPECT_EQ(t.Picture().find('p'), std::string::npos);
}

TEST_F(Chord, APictureThatNamesNoCountSkipsTheChord) {
  t.at(3, 3).Show(t.at(3, 3).textures[0]);  // "empty" on a cell marked as a number
  t.at(3, 3).isNumber = true;
  t.model.AdjacentElimination(3, 3);
  EXPECT_TRUE(t.world.log().Contains(Engine::LogLevel::Error, "the chord on Cell_3_3 is skipped"));
  EXPECT_EQ(t.Picture().find('p'), std::string::npos);
}

}  // namespace
