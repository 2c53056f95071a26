// The board's widgets on the real templates: tools, mine counter, pinch zoom and drag guard.
#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "game/screens/board_screen_test_support.h"
#include "game/screens/ui_mask.h"

namespace {

using BoardScreenTesting::BoardScreenTest;
using BoardScreenTesting::Outlets;
using Engine::InputScript;

// The tests rely on the easy board this opens: 8 by 10 cells and seven mines.
class Widgets : public BoardScreenTest {
 protected:
  Widgets() { OpenEasy(); }
  UIButton_Shovel& shovel() const { return Find<UIButton_Shovel>("Tools/Shovel/Button"); }
  UIButton_Sign& sign() const { return Find<UIButton_Sign>("Tools/Sign/Button"); }
  // Reads the highlight's own active flag, not whether its parents let it be seen. The name must
  // be a child of Tools that holds a "bottom" object.
  bool Lit(const char* tool) const { return screen->transform()->Find(std::string("Tools/") + tool + "/bottom")->gameObject()->activeSelf(); }
};

struct BoardCase {
  const char* path;
  int width, height, mines;
  const char* counter;
};

class BoardTemplates : public BoardScreenTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardTemplates, HoldOneCoveredCellPerPositionAndTheMineCount) {
  const BoardCase& b = GetParam();
  // Taken before opening, so that the comparison below sees just the errors that opening the
  // template adds.
  size_t errors = world.log().Count(Engine::LogLevel::Error);
  Open(b.path, b.width, b.height, b.mines);
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error), errors);
  int cells = 0;
  // A position counts when the model has a cell there and it is still covered. The model is asked
  // first, so cell() is not reached for an empty position. On the easy board the sum must be 8 *
  // 10 = 80.
  for (int x = 0; x < b.width; ++x)
    for (int y = 0; y < b.height; ++y) cells += model().CellAt(x, y) && cell(x, y).IsCovered() ? 1 : 0;
  EXPECT_EQ(cells, b.width * b.height);
  // Counted again from the hierarchy, because an extra cell that shares a position or lies outside
  // the grid would go unnoticed in the loop above.
  EXPECT_EQ(screen->GetComponentsInChildren<UICell>().size(), size_t(b.width * b.height));
  EXPECT_EQ(Counter(), b.counter);
  EXPECT_EQ(cell(0, 0).Button_Sign.get(), &Find<UIButton_Sign>("Tools/Sign/Button"));
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardTemplates,
                         ::testing::Values(BoardCase{"UI/GameBoard", 8, 10, 7, "007"},
                                           BoardCase{"UI/GameBoardNormal", 9, 12, 15, "015"},
                                           BoardCase{"UI/GameBoardHard", 15, 20, 40, "040"},
                                           BoardCase{"UI/GameBoardExpert", 19, 26, 99, "099"}));

TEST_F(Widgets, TheToolsAreExclusiveAndAClickOnTheSelectedOneDoesNothing) {
  EXPECT_TRUE(shovel().selected);
  EXPECT_FALSE(sign().selected);
  EXPECT_TRUE(Lit("Shovel"));
  EXPECT_FALSE(Lit("Sign"));

  Play(InputScript().Click(0, Centre(&shovel())));
  EXPECT_TRUE(shovel().selected);
  EXPECT_TRUE(Lit("Shovel"));

  Play(InputScript().Click(0, Centre(&sign())));
  EXPECT_TRUE(sign().selected);
  EXPECT_FALSE(shovel().selected);
  EXPECT_TRUE(Lit("Sign"));
  EXPECT_FALSE(Lit("Shovel"));

  Play(InputScript().Click(0, Centre(&shovel())));
  EXPECT_TRUE(shovel().selected);
  EXPECT_FALSE(sign().selected);
  EXPECT_TRUE(Lit("Shovel"));
  EXPECT_FALSE(Lit("Sign"));
}

TEST_F(Widgets, TheCounterShowsMinesLessFlagsNeverBelowZero) {
  for (int x = 0; x < 8; ++x) cell(x, 9).Press();  // eight flags, seven mines
  EXPECT_EQ(Counter(), "000");
  cell(0, 9).Press();
  EXPECT_EQ(Counter(), "000");  // seven flags are not fewer than seven mines
  // Six flags remain, so both conditions of MinesUp hold, 0 < 7 and 6 < 7, and the counter moves
  // again.
  cell(1, 9).Press();
  EXPECT_EQ(Counter(), "001");
  model().Resume();
  EXPECT_EQ(Counter(), "007");
}

TEST_F(Widgets, ACounterTextThatIsNoNumberFallsBackToMinesLessFlags) {
  cell(0, 0).Press();
  cell(1, 0).Press();
  Find<Engine::Text>("Top/MinesCount/Text").text = "--";
  // The third flag makes the listener read "--", which is replaced by 7 - 3 = 4 instead of being
  // stepped.
  cell(2, 0).Press();
  EXPECT_EQ(Counter(), "004");
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Error, "the counter text \"--\" is no number"));
  // An empty text counts as no number too: taking one flag back leaves two, hence 7 - 2 = 5.
  Find<Engine::Text>("Top/MinesCount/Text").text = "";
  cell(2, 0).Press();
  EXPECT_EQ(Counter(), "005");
}

TEST_F(Widgets, TheCounterListensOnlyWhileActive) {
  // Deactivating the object ends the subscriptions made in OnEnable, so the flag set below leaves
  // the text as it was.
  Find<Engine::Text>("Top/MinesCount/Text").gameObject()->SetActive(false);
  cell(0, 0).Press();
  EXPECT_EQ(Counter(), "007");
}

TEST_F(Widgets, APinchZoomsTheBoardWithinOneToThreeAndNoCellActs) {
  auto& board = *screen->transform()->Find("ScrollView/Board");
  model().isFirst = false;
  cell(3, 3).Show(cell(3, 3).littleEmptyTextures);  // a chord's pressed look, cleared at the start
  Engine::Vector2 centre = At(4, 5);

  InputScript pinch;
  pinch.Pinch(0, centre, 100, 400, 10);
  pinch.Play();
  // One step is enough for the pinch to begin, which raises the shared flag and clears the chord
  // look while the fingers are still down.
  world.Step(1);
  EXPECT_TRUE(UIScale::IsStartScale);
  EXPECT_TRUE(cell(3, 3).IsCovered());
  world.Step(pinch.length());
  // Spreading from 100 to 400 adds 300 px and 0.3 of scale. At that rate the next pinch would
  // reach 1.3 + 2.9 = 4.2 and is held at 3, and the closing one would reach 3 - 2.9 = 0.1 and is
  // held at 1.
  EXPECT_FLOAT_EQ(board.localScale().x, 1.3f);
  EXPECT_FALSE(UIScale::IsStartScale);

  Play(InputScript().Pinch(0, centre, 100, 3000, 5));
  EXPECT_FLOAT_EQ(board.localScale().x, 3.0f);
  Play(InputScript().Pinch(0, centre, 3000, 100, 5));
  EXPECT_FLOAT_EQ(board.localScale().x, 1.0f);
  EXPECT_EQ(board.localScale().z, 0.0f);

  // Fingers that stay put send clicks; the pinch keeps the cells from acting on them.
  Play(InputScript().Pinch(0, centre, 200, 200, 3));
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 10; ++y) {
      EXPECT_FALSE(cell(x, y).isSign);
      EXPECT_TRUE(cell(x, y).IsCovered()) << x << "," << y;
    }
}

TEST_F(Widgets, TheDragGuardHoldsTheBoardStillDuringAPinch) {
  auto& mask = Find<UIMask>("ScrollView");
  Engine::PointerEventData e(eventSystem);
  e.position = {10, 20};
  mask.OnInitializePotentialDrag(e);
  e.position = {50, 80};
  mask.OnDrag(e);
  // Without a pinch the guard lets the drag position through. Once the flag is up it puts back the
  // position remembered from OnInitializePotentialDrag, (10, 20).
  EXPECT_EQ(e.position, Engine::Vector2(50, 80));
  UIScale::IsStartScale = true;
  mask.OnBeginDrag(e);
  EXPECT_EQ(e.position, Engine::Vector2(10, 20));
  e.position = {60, 90};
  mask.OnDrag(e);
  EXPECT_EQ(e.position, Engine::Vector2(10, 20));
  e.position = {70, 95};
  mask.OnEndDrag(e);
  EXPECT_EQ(e.position, Engine::Vector2(10, 20));
  // The flag is static and would otherwise still be raised for whatever runs next in this process.
  UIScale::IsStartScale = false;
  // The guard comes before the scroll view, which hears the position it left.
  auto components = mask.gameObject()->GetAllComponents();
  auto index = [&](Engine::Component* c) { return std::find(components.begin(), components.end(), c) - components.begin(); };
  EXPECT_LT(index(&mask), index(mask.GetComponent<Engine::ScrollRect>()));
}

// The end-of-action tests and what they open.
TEST_F(Widgets, AWinOpensVictoryAndEveryThirdGameRateUsOnce) {
  model().isFirst = false;
  // One expected mine and one flagged mine make a win, so a single Press() ends the game.
  model().initMinsNumber = 1;
  cell(7, 9).isMine = true;
  // Faces go into the same list as the dialogs, so the comparison also fixes their order.
  UICell::StopEmoChanged.Add([](int f) { Outlets::Calls().push_back("face " + std::to_string(f)); });
  MainGameBoard::GameCount = 3;
  cell(7, 9).Press();
  EXPECT_EQ(Outlets::Calls(), (std::vector<std::string>{"face 1", "rate us"}));
  EXPECT_FALSE(model().IsRateUs);
  Outlets::Calls().clear();
  // The first Press() takes the flag off and the second sets it again, winning a second time.
  // GameCount is still 3, but IsRateUs is now false, so victory opens instead.
  cell(7, 9).Press();
  cell(7, 9).Press();
  UICell::StopEmoChanged.Clear();
  EXPECT_EQ(Outlets::Calls(), (std::vector<std::string>{"face 1", "victory"}));
  EXPECT_TRUE(world.log().Contains("Client.Ins.Cell.IsRateUsTrue"));
}

TEST_F(Widgets, AWinWithoutAFaceOnScreenOpensNothing) {
  UICell::StopEmoChanged.Clear();  // the board's face no longer listens
  model().isFirst = false;
  model().initMinsNumber = 1;
  cell(7, 9).isMine = true;
  cell(7, 9).Press();
  // The win itself is recognised; what is lacking is a listener on StopEmoChanged, and with it the
  // dialog.
  EXPECT_TRUE(model().IsWin());
  EXPECT_EQ(Outlets::Calls(), std::vector<std::string>{});
}

TEST_F(Widgets, TheMineHitVibratesSoundsStopsTheClockAndOffersTheRevive) {
  model().isFirst = false;
  model().IsSound = model().IsVibrator = true;
  cell(7, 9).isMine = true;
  cell(0, 0).isMine = true;
  int stops = 0;
  UICell::StopTimeEvent.Add([&] { ++stops; });
  UICell::StopEmoChanged.Add([](int f) { Outlets::Calls().push_back("face " + std::to_string(f)); });
  Play(InputScript().Click(0, At(7, 9)));
  UICell::StopTimeEvent.Clear();
  UICell::StopEmoChanged.Clear();
  EXPECT_EQ(sounds, (std::vector<std::string>{"eliminate", "minebomb"}));
  EXPECT_EQ(Vibrations(), std::vector<std::string>{"2 100"});
  EXPECT_EQ(Outlets::Calls(), (std::vector<std::string>{"face 2", "resurrection"}));
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(cell(7, 9).isGameOver);
  EXPECT_TRUE(cell(7, 9).IsCovered());
  EXPECT_TRUE(world.log().Contains("Client.Ins.Cell.IsVibratorTrue"));
}

TEST_F(Widgets, TriggerMineShowsTheWholeLayoutAndTheHitMine) {
  model().isFirst = false;
  cell(7, 9).isMine = cell(0, 0).isMine = true;
  cell(3, 3).Press();  // a wrong flag
  UICell::StopEmoChanged.Add([](int) {});
  // Unlike the click in the test above, this form shows the layout at once: the hit mine, the
  // other mine and the flag at (3, 3), which has no mine under it, each get their own picture.
  cell(7, 9).TriggerMine();
  UICell::StopEmoChanged.Clear();
  EXPECT_EQ(cell(7, 9).ShownName(), "mine_hit");
  EXPECT_EQ(cell(0, 0).ShownName(), "mine");
  EXPECT_EQ(cell(3, 3).ShownName(), "wrong_flag");
  EXPECT_EQ(Outlets::Calls(), std::vector<std::string>{"resurrection"});
}

}  // namespace
