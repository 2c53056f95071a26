// Cell input on a real board template, driven by scripted pointer timelines.
#include <gtest/gtest.h>

#include "game/screens/board_screen_test_support.h"

namespace {

using BoardScreenTesting::BoardScreenTest;
using BoardScreenTesting::Outlets;
using BoardScreenTesting::Pos;
using Engine::InputScript;

// Seven mines of the Easy board, clear of the zone of a first tap at (0, 0).
const std::vector<Pos> kMines = {{7, 9}, {6, 2}, {3, 6}, {5, 5}, {1, 8}, {7, 0}, {4, 3}};

// Each test starts on a newly opened Easy board of 8 columns, 10 rows and 7 mines, none of them
// laid before a first tap.
class CellInput : public BoardScreenTest {
 protected:
  CellInput() { OpenEasy(); }
  // The game's first tap at (0, 0), which opens the bottom-left corner.
  void FirstTap() {
    // Has to come before the tap, because the tap is what lays the mines.
    ScriptMines(kMines);
    Play(InputScript().Click(0, At(0, 0)));
  }
  int Covered() const {
    int n = 0;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 10; ++y) n += cell(x, y).IsCovered() ? 1 : 0;
    return n;
  }
};

TEST_F(CellInput, EveryCellRegistersAtItsPosition) {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 10; ++y) {
      ASSERT_NE(model().CellAt(x, y), nullptr) << x << "," << y;
      EXPECT_EQ(cell(x, y)._x, x);
      EXPECT_EQ(cell(x, y)._y, y);
    }
  EXPECT_EQ(Counter(), "007");
}

TEST_F(CellInput, TheFirstTapLaysTheMinesAndFloods) {
  std::vector<int> faces;
  UICell::EmoChangedEvent.Add([&](int f) { faces.push_back(f); });
  FirstTap();
  // The listener holds a reference to the local faces, so it has to leave the static event before
  // the test body ends.
  UICell::EmoChangedEvent.Clear();

  EXPECT_FALSE(model().isFirst);
  EXPECT_EQ(cell(0, 0).firstX, 0);
  for (Pos p : kMines) EXPECT_TRUE(cell(p.first, p.second).isMine);
  EXPECT_EQ(cell(0, 0).ShownName(), "empty");
  // Fewer than 69 covered means that at least 12 cells opened, so the tap flooded beyond itself.
  EXPECT_LT(Covered(), 80 - 11);
  EXPECT_EQ(faces, std::vector<int>{0});
}

TEST_F(CellInput, TheFirstTouchStartsTheClockOnlyWhileItIsStopped) {
  int starts = 0;
  // Sets the flag as UITime::StartTime does, so the press at frame 42 finds the clock running: two
  // presses, one start.
  UICell::StartTimeEvent.Add([&] {
    ++starts;
    UITime::isStartCoroutine = true;
  });
  ScriptMines(kMines);
  Play(InputScript().MouseDown(0, At(4, 8)).MouseUp(40, At(4, 8)).Click(42, At(0, 0)));
  UICell::StartTimeEvent.Clear();
  EXPECT_EQ(starts, 1);
}

// The hold that makes a flag, against the tap just short of it (frames of 5 ms).
TEST_F(CellInput, AHoldPastThreeTenthsOfASecondFlagsAndTheReleaseDoesNotReveal) {
  world.SetDeltaTime(0.005f);
  struct Case {
    float seconds;
    bool flagged;
  };
  for (Case c : {Case{0.29f, false}, Case{0.31f, true}}) {
    SCOPED_TRACE(c.seconds);
    // Resume brings back an untouched board, and with it isFirst, so the second case again begins
    // before a first tap.
    model().Resume();
    ScriptMines(kMines);
    // Adding 0.5 rounds to the nearest frame where the cast alone would cut down: 0.29 s gives 58
    // frames and 0.31 s gives 62.
    int frames = static_cast<int>(c.seconds / 0.005f + 0.5f);
    Play(InputScript().MouseDown(0, At(0, 0)).MouseUp(frames, At(0, 0)));
    EXPECT_EQ(cell(0, 0).isSign, c.flagged);
    EXPECT_EQ(cell(0, 0).ShownName(), c.flagged ? "qizi" : "empty");
    EXPECT_EQ(model().isFirst, c.flagged);  // only the tap laid mines
    EXPECT_EQ(Counter(), c.flagged ? "006" : "007");
    EXPECT_FALSE(cell(0, 0).isPress);
  }
}

TEST_F(CellInput, AHoldOnAFlagRemovesIt) {
  world.SetDeltaTime(0.005f);
  // 70 frames of 5 ms are 0.35 s, past the 0.3 s that toggles a flag.
  Play(InputScript().MouseDown(0, At(5, 5)).MouseUp(70, At(5, 5)));
  ASSERT_TRUE(cell(5, 5).isSign);
  Play(InputScript().MouseDown(0, At(5, 5)).MouseUp(70, At(5, 5)));
  EXPECT_FALSE(cell(5, 5).isSign);
  EXPECT_TRUE(cell(5, 5).IsCovered());
  EXPECT_EQ(Counter(), "007");
}

TEST_F(CellInput, AHoldOnARevealedCellOnlyBuzzesOnANumber) {
  world.SetDeltaTime(0.005f);
  // Both are switched on, so that silence on the empty cell comes from Press and not from the
  // settings.
  model().IsSound = model().IsVibrator = true;
  FirstTap();
  // Drops the eliminate of the first tap, which would otherwise be counted with the hold's.
  sounds.clear();
  ASSERT_EQ(cell(0, 0).ShownName(), "empty");
  ASSERT_EQ(cell(3, 2).ShownName(), "1");  // next to the mine at (4, 3)
  Play(InputScript().MouseDown(0, At(0, 0)).MouseUp(70, At(0, 0)));
  EXPECT_EQ(sounds, std::vector<std::string>{});
  EXPECT_EQ(Vibrations(), std::vector<std::string>{});
  Play(InputScript().MouseDown(0, At(3, 2)).MouseUp(70, At(3, 2)));
  EXPECT_EQ(sounds, std::vector<std::string>{"eliminate"});
  EXPECT_EQ(Vibrations(), std::vector<std::string>{"2 100"});
  EXPECT_EQ(cell(3, 2).ShownName(), "1");
  EXPECT_FALSE(cell(3, 2).isSign);
}

TEST_F(CellInput, AFirstTapOnAFlaggedCellLaysTheMinesButRevealsNothing) {
  cell(1, 1).Press();  // flags lay no mines
  ASSERT_TRUE(model().isFirst);
  std::vector<int> faces;
  UICell::EmoChangedEvent.Add([&](int f) { faces.push_back(f); });
  ScriptMines(kMines);
  Play(InputScript().Click(0, At(1, 1)));
  UICell::EmoChangedEvent.Clear();

  EXPECT_FALSE(model().isFirst);
  for (Pos p : kMines) EXPECT_TRUE(cell(p.first, p.second).isMine);
  // The tapped place is marked Protected although its flag stopped the reveal.
  EXPECT_EQ(model().CellsInit.at(1, 1), ModCell::Protected);
  EXPECT_TRUE(cell(1, 1).isSign);
  // 80 cells less the flagged one, which does not count as covered.
  EXPECT_EQ(Covered(), 79);
  EXPECT_EQ(faces, std::vector<int>{0});  // the surprised face, and nothing else
}

TEST_F(CellInput, TheFlagToolMakesATapToggleAFlagAndAHoldToggleItOnce) {
  world.SetDeltaTime(0.005f);
  Play(InputScript().Click(0, Centre(&Find<UIButton_Sign>("Tools/Sign/Button"))));
  ASSERT_TRUE(Find<UIButton_Sign>("Tools/Sign/Button").selected);

  Play(InputScript().Click(0, At(3, 3)));
  EXPECT_TRUE(cell(3, 3).isSign);
  EXPECT_TRUE(model().isFirst);  // flags lay no mines
  Play(InputScript().Click(0, At(3, 3)));
  EXPECT_FALSE(cell(3, 3).isSign);
  // 80 frames are 0.4 s: the hold sets the flag, and a release that also counted as a tap would
  // take it off again.
  Play(InputScript().MouseDown(0, At(3, 3)).MouseUp(80, At(3, 3)));
  EXPECT_TRUE(cell(3, 3).isSign);
  EXPECT_EQ(Counter(), "006");
}

// A revealed 1 at (2, 2) with its mine at (3, 3) and every neighbour covered. Ring order of
// the neighbours: (3,2) (1,2) (2,1) (2,3) (1,3) (1,1) (3,3) (3,1).
class Chording : public CellInput {
 protected:
  Chording() {
    // A game already under way: two mines are placed by hand and no tap lays others. The mine at
    // (6, 6) lies outside the ring of (2, 2), so AdjacentMines gives 1 there.
    model().isFirst = false;
    model().initMinsNumber = 2;
    cell(3, 3).isMine = cell(6, 6).isMine = true;
    cell(2, 2).LoadTexture(model().AdjacentMines(2, 2));
  }
  std::vector<Pos> Around() const { return {{3, 2}, {1, 2}, {2, 1}, {2, 3}, {1, 3}, {1, 1}, {3, 3}, {3, 1}}; }
};

TEST_F(Chording, PressingANumberShortOfFlagsPressesAndTheReleaseRestores) {
  ASSERT_EQ(cell(2, 2).ShownName(), "1");
  // Down and up are played apart so that the pressed look can be checked between them.
  Play(InputScript().MouseDown(0, At(2, 2)));
  for (Pos p : Around()) EXPECT_TRUE(model().IslittleCell(p.first, p.second)) << p.first << "," << p.second;
  Play(InputScript().MouseUp(0, At(2, 2)));
  for (Pos p : Around()) EXPECT_TRUE(cell(p.first, p.second).IsCovered()) << p.first << "," << p.second;
  EXPECT_EQ(cell(2, 2).ShownName(), "1");
  EXPECT_EQ(Outlets::Calls(), std::vector<std::string>{});
}

TEST_F(Chording, PressingANumberWithItsFlagRevealsTheRest) {
  // One flag beside a 1 meets its number, so the press opens the other seven neighbours.
  cell(3, 3).Press();
  Play(InputScript().MouseDown(0, At(2, 2)).MouseUp(1, At(2, 2)));
  for (Pos p : Around()) {
    if (p == Pos{3, 3}) continue;
    EXPECT_FALSE(cell(p.first, p.second).IsCovered() || model().IslittleCell(p.first, p.second));
  }
  EXPECT_TRUE(cell(3, 3).isSign);
  EXPECT_EQ(cell(3, 2).ShownName(), "1");
}

TEST_F(Chording, AWrongFlagLetsThePressHitTheMine) {
  // EndWithMine returns early when this event has no listener, and no dialog would open.
  UICell::StopEmoChanged.Add([](int) {});  // a face on screen
  model().IsSound = true;
  // Flags are matched by number, not by place: this one meets the 1, so the press goes on to open
  // (3, 3). Flagging also plays the eliminate expected below, and the mine plays the minebomb.
  cell(3, 2).Press();  // wrong: the mine is at (3, 3)
  Play(InputScript().MouseDown(0, At(2, 2)));
  UICell::StopEmoChanged.Clear();
  EXPECT_TRUE(cell(3, 3).isGameOver);
  EXPECT_FALSE(cell(3, 3).ShownName() == "mine");
  EXPECT_EQ(sounds, (std::vector<std::string>{"eliminate", "minebomb"}));
  EXPECT_EQ(Outlets::Calls(), std::vector<std::string>{"resurrection"});
}

TEST(CellRegistration, APositionIsRoundedToTheNearestCell) {
  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
  Engine::Paths::SetPersistentDataPath(data.path());
  auto* host = GameClient::Client::Create();
  host->AddModules();
  host->Cell->Init(8, 10, 7);
  // A baseline, so that the final check counts just the errors logged after this point.
  size_t errors = world.log().Count(Engine::LogLevel::Error);
  auto make = [](const char* name, Engine::Vector3 at) {
    auto* go = Engine::GameObject::Create(name);
    // Placed before the component is added, because the cell has already taken _x and _y from the
    // position when AddComponent returns.
    go->transform()->SetLocalPosition(at);
    return go->AddComponent<UICell>();
  };
  UICell* a = make("A", {2.9999f, 4.0001f, 0});
  UICell* b = make("B", {2.6f, 3.5f, 0});  // rounds to the same place: refused
  UICell* c = make("C", {7.6f, 0, 0});     // rounds off the board
  EXPECT_EQ(host->Cell->CellAt(3, 4), a);
  EXPECT_EQ(b->_x, 3);
  EXPECT_EQ(b->_y, 4);
  EXPECT_EQ(c->_x, 8);
  // One error for B, whose place is taken, and one for C, whose column 8 is past the last column,
  // 7.
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error) - errors, 2u);
}

}  // namespace
