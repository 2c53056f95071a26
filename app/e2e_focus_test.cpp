// The TV build from the start scene, played by keys alone: arrows, Enter and Escape, or a game
// pad's buttons, d-pad and stick. The phone build answers none of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/e2e_test_support.h"
#include "client/utility.h"
#include "engine/ui/dropdown.h"
#include "focus/focus_item.h"
#include "focus/focus_manager.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/localization.h"
#include "game/screens/board_screens.h"
#include "game/screens/ui_cell.h"

namespace {

using E2E::Game;
using Engine::InputScript;
using Engine::KeyCode;
using ZyPlugin::Focus::FocusItem;
using ZyPlugin::Focus::FocusManager;
using ZyPlugin::Security::PlayerPrefsAES;

// The keys that stand for OK and Back, and the way to move. Replacing them lets the same helpers
// play by keyboard or by game pad.
struct Keys {
  KeyCode ok = KeyCode::Return;
  KeyCode back = KeyCode::Escape;
  bool stick = false;  // moves by the left stick rather than the arrows
};

class TVEndToEnd : public ::testing::Test {
 protected:
  // The member g is already constructed when this body runs. What matters is that the TV build is
  // chosen before a test calls g.Start().
  TVEndToEnd() { Game::UseTVBuild(); }

  // Null while nothing has the focus, so FocusOn and FocusedName test it before use.
  static FocusItem* Focused() { return FocusManager::Ins()->CurrentFocusItem.get(); }
  static std::string FocusedName() { return Focused() ? Focused()->name() : "none"; }

  // `hold` is the length of the press: 1 is a plain click, and the revive test passes 40 through
  // Ok for a long press.
  void Press(KeyCode k, int hold = 1) {
    g.Play(InputScript().Key(0, k, hold));
    g.world.Step(12);  // past the OK debounce
  }
  void Ok(int hold = 1) { Press(keys.ok, hold); }
  void Back() { Press(keys.back); }
  void Move(KeyCode arrow) {
    if (!keys.stick) {
      g.Play(InputScript().Key(0, arrow));
      g.world.Step();
      return;
    }
    // Left and right share one axis, up and down the other, and the sign gives the direction:
    // DownArrow becomes Vertical at -0.8.
    const char* axis = arrow == KeyCode::LeftArrow || arrow == KeyCode::RightArrow ? "Horizontal" : "Vertical";
    float v = arrow == KeyCode::RightArrow || arrow == KeyCode::UpArrow ? 0.8f : -0.8f;
    // The stick goes back to 0 after the push, so the next Move is a new push and not one long
    // tilt.
    g.Play(InputScript().PadAxis(0, axis, v).PadAxis(2, axis, 0));
    g.world.Step();
  }

  // Arrows towards `target` until it has the focus: the larger offset first, the other axis when
  // that move goes nowhere.
  bool FocusOn(Engine::GameObject* target, int maxMoves = 80) {
    if (!target) return false;
    // Measured once, before the first move, so the target has to stay where it is during the walk.
    Engine::Vector2 to = Game::Centre(target);
    for (int i = 0; i < maxMoves; ++i) {
      FocusItem* at = Focused();
      if (at && at->gameObject() == target) return true;
      // With no focus yet there is nothing to steer from; waiting a frame uses up one of the
      // maxMoves rounds, so this cannot go on forever.
      if (!at) {
        g.world.Step();
        continue;
      }
      Engine::Vector3 from = at->GetFocusPos(true);
      float dx = to.x - from.x, dy = to.y - from.y;
      KeyCode h = dx > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow;
      KeyCode v = dy > 0 ? KeyCode::UpArrow : KeyCode::DownArrow;
      // From (100, 100) to (140, 300) the offsets are 40 and 200, so Up is tried first, and Right
      // only if the focus stayed put. Equal offsets go sideways first.
      bool horizontalFirst = std::fabs(dx) >= std::fabs(dy);
      Move(horizontalFirst ? h : v);
      if (Focused() == at) Move(horizontalFirst ? v : h);
      // Neither axis moved the focus, and another round would press the same two keys, so give up
      // early.
      if (Focused() == at) return false;
    }
    // The move of the last round has not been looked at inside the loop and may just have reached
    // the target.
    return Focused() && Focused()->gameObject() == target;
  }

  // A failed ASSERT leaves this helper only, and the caller carries on. RevealAllSafeByKeys then
  // stops by itself, because the cell is still covered.
  void OkOnCell(int x, int y) {
    ASSERT_TRUE(FocusOn(Game::CellAt(x, y))) << x << "," << y << " focus on " << FocusedName();
    Ok();
  }

  // Every covered cell without a mine, by keys, until none is left or a dialog covers the board.
  void RevealAllSafeByKeys() {
    // One OK can uncover more than its own cell, so each success ends both inner loops and the
    // scan starts again at (0, 0) on the current board.
    for (bool again = true; again;) {
      again = false;
      for (int y = 0; y < Game::model().heigh && !again; ++y)
        for (int x = 0; x < Game::model().Width && !again; ++x)
          if (Game::Covered(x, y) && !Game::model().IsMine(x, y)) {
            const std::string before = Game::TopGroup();
            OkOnCell(x, y);
            // Stops when the OK uncovered nothing, which would otherwise repeat forever, or when
            // another group came on top, as the victory dialog does after the last cell.
            if (Game::Covered(x, y) || Game::TopGroup() != before) return;
            again = true;
          }
    }
  }

  // Leaves an Easy board with its mines laid, which Mines() and IsMine() need to be of use. The
  // mines come with the first OK, so nothing about their places is known before this.
  void OpenEasyAndMakeTheFirstMove() {
    ASSERT_TRUE(g.Start());
    g.world.StepSeconds(0.2f);
    ASSERT_EQ(FocusedName(), "Button_Easy") << "the menu's first control";
    Ok();
    g.world.StepSeconds(0.6f);
    ASSERT_EQ(Game::TopGroup(), "GameBoard");
    OkOnCell(4, 5);
    ASSERT_FALSE(Game::model().isFirst) << "the first OK laid no mines";
  }

  static std::string Clock() { return Game::TextOf("GameBoard", "Top/Time/Text"); }
  // Errors other than the TV build's house-ad fetch, which has no server here.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    // rfind from position 0 matches at the start of the text only, so an error that mentions
    // ZorvAds further on is still reported.
    for (std::string& e : g.Errors())
      if (e.rfind("ZorvAds: ", 0) != 0) out.push_back(std::move(e));
    return out;
  }

  Game g;
  // Read at every call of Ok, Back and Move, so a test can change the device in the middle of a
  // game.
  Keys keys;
};

TEST_F(TVEndToEnd, EasyWonByKeysStoresTheClocksTimeAsBestTime) {
  OpenEasyAndMakeTheFirstMove();
  EXPECT_TRUE(UITime::isStartCoroutine) << "the OK press started the clock";
  // Lets the clock run, so that the stored time can be told from zero: the check below wants at
  // least 3 seconds.
  g.world.StepSeconds(3.0f);
  RevealAllSafeByKeys();
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  // Read after the win and the wait, so a clock that ran on would no longer agree with the best
  // time in the dialog.
  const std::string clock = Clock();
  EXPECT_NE(clock, "00:00");
  EXPECT_EQ(Game::TextOf("Dialog_Victory", "node/BestTimes/Value"), clock);
  // A missing entry reads as -1 and cannot pass: with both missing the sum is -61, and with no
  // minutes even 59 seconds give -1.
  int seconds = PlayerPrefsAES::GetInt("BestEasyTimeOfMinute", -1) * 60 + PlayerPrefsAES::GetInt("BestEasyTimeOfSecond", -1);
  EXPECT_GE(seconds, 3);
  EXPECT_EQ(UIBestTime::NumberOfWinsInEasyMode, 1);

  // Back on the victory dialog: its back control, then Back leaves the new board for the menu.
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "GameBoard");
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TVEndToEnd, AMineThenTheReviveThenTheSameGameWon) {
  OpenEasyAndMakeTheFirstMove();
  auto [mx, my] = Game::Mines().front();
  // Walks onto a known mine on purpose; the game is lost here and the revive has to bring back the
  // same board.
  OkOnCell(mx, my);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Resurrection");
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(FocusedName(), "Button_Resurrection");
  Ok();
  // Steps until the board is on top again, for 400 steps at most, instead of trusting a fixed
  // wait.
  EXPECT_TRUE(g.StepUntil([] { return Game::TopGroup() == "GameBoard"; }, 400));
  g.world.StepSeconds(0.2f);
  // The long OK that follows does not call FocusOn, so it flags the mine only if the focus really
  // came back to this cell.
  EXPECT_EQ(Focused()->gameObject(), Game::CellAt(mx, my)) << "the cell clicked before the dialog";

  // Held OK flags the mine; then the rest of the board.
  Ok(40);
  EXPECT_TRUE(Game::model().IsSign(mx, my));
  RevealAllSafeByKeys();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TVEndToEnd, PauseOpenedByOkShutByBackAndBackLeavesTheBoard) {
  OpenEasyAndMakeTheFirstMove();
  // The pause control is reached from cell (4, 5), so this also covers the way from the grid to
  // the top bar.
  ASSERT_TRUE(FocusOn(Game::Find("GameBoard", "Top/Stop")));
  Ok();
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_Stop");
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "GameBoard") << "one Back closes the pause and nothing else";
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
  // Coming back from a board puts the focus on the menu's first control again, as after the start.
  EXPECT_EQ(FocusedName(), "Button_Easy");
}

TEST_F(TVEndToEnd, EveryMenuDialogOpensByKeysAndClosesByBack) {
  ASSERT_TRUE(g.Start());
  g.world.StepSeconds(0.2f);

  // The quit dialog: the press that opens it leaves it open; the next Back shuts it.
  Back();
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel DialogQuit");
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel DialogQuit") << "and opens again";
  Back();
  g.world.StepSeconds(0.6f);

  // `button` is a path below MainGameBoard, `group` the exact name TopGroup() has to give once the
  // dialog is open; the help dialog's name has no "Panel " in front.
  struct Case {
    const char* button;
    const char* group;
  };
  for (Case c : {Case{"BG/Button_Help", "Dialog_guidance"}, Case{"BG/Button_Age", "Panel DialogAgeTips"},
                 Case{"BG/Button_Setting", "Panel Dialog_setting_main"}}) {
    // Names the button in every failure of this round, since the three cases share the same
    // checks.
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(FocusOn(Game::Find("MainGameBoard", c.button)));
    Ok();
    g.world.StepSeconds(0.6f);
    EXPECT_EQ(Game::TopGroup(), c.group);
    Back();
    g.world.StepSeconds(0.6f);
    EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
  }
  // The Menu key (right Control on a keyboard) opens the settings too.
  Press(KeyCode::RightControl);
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_setting_main");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TVEndToEnd, SettingsLanguageListToItsLastLanguage) {
  ASSERT_TRUE(g.Start());
  g.world.StepSeconds(0.2f);
  Press(KeyCode::RightControl);
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_setting_main");
  Engine::GameObject* dropdown = Game::Find("Dialog_setting_main", "Sprite/Row_Language/Dropdown");
  ASSERT_TRUE(FocusOn(dropdown));
  Ok();
  g.world.StepSeconds(0.2f);
  Engine::Dropdown* dd = dropdown->GetComponent<Engine::Dropdown>();
  // Sixteen languages, so the last index is 15.
  const int last = static_cast<int>(dd->options.size()) - 1;
  ASSERT_EQ(last, 15);
  // Twenty moves are more than the 15 that lead from the first item to the last, so the focus also
  // has to stay at the end and not wrap round.
  for (int i = 0; i < 20; ++i) Move(KeyCode::DownArrow);
  ASSERT_NE(Focused(), nullptr);
  // The open list has a focus root of its own, so its priority tells the list's items from the
  // dialog's controls.
  EXPECT_EQ(Focused()->GetComponentInParent<ZyPlugin::Focus::FocusRoot>()->PriorityLevel, 2) << "inside the open list";
  g.world.StepSeconds(1.0f);
  // The list has scrolled its last language into view.
  Engine::GameObject* list = dropdown->transform()->Find("Dropdown List")->gameObject();
  Engine::Vector3 view[4];
  dynamic_cast<Engine::RectTransform*>(list->transform())->GetWorldCorners(view);
  Engine::Vector2 at = Game::Centre(Focused()->gameObject());
  // Corner 0 is at the bottom left and corner 1 at the top left, so their heights bound the
  // visible part of the list.
  EXPECT_GT(at.y, view[0].y);
  EXPECT_LT(at.y, view[1].y);
  // The template's own item takes sibling index 0, so option 0 sits at 1 and option 15 at 16.
  EXPECT_EQ(Focused()->transform()->GetSiblingIndex(), last + 1) << "the last of the items after the template's own";
  Ok();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(dd->value(), last);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_setting_main") << "the list closed, the dialog stays";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TVEndToEnd, OneGameByPadButtonsDpadAndStick) {
  // Replaces the keyboard before the first move, so even the menu is played by pad.
  keys = {KeyCode::JoystickButton0, KeyCode::JoystickButton1, true};
  OpenEasyAndMakeTheFirstMove();
  g.world.StepSeconds(1.0f);
  RevealAllSafeByKeys();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "Panel Dialog_Victory");
  // A second button for Back: it has to shut the victory dialog just as button 1 would.
  keys.back = KeyCode::JoystickButton10;
  Back();
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "GameBoard");
  keys.stick = false;  // the d-pad is the arrows
  ASSERT_TRUE(FocusOn(Game::Find("GameBoard", "Back")));
  Press(KeyCode::JoystickButton11);
  g.world.StepSeconds(0.6f);
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
}

// The phone build: no focus key acts and nothing of the focus navigation is made.
TEST(PhoneEndToEnd, NoFocusKeyActs) {
  Game g;
  ASSERT_TRUE(g.Start());
  // The keys cover moving, OK and the settings key of the TV tests; had one of them acted, another
  // group could be on top by the end.
  for (KeyCode k : {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::JoystickButton0, KeyCode::RightControl, KeyCode::Home}) {
    g.Play(InputScript().Key(0, k));
    g.world.Step(12);
  }
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
  // Find answers null when there is no manager, which is how its absence can be checked here.
  EXPECT_EQ(FocusManager::Find(), nullptr);
  EXPECT_TRUE(GameClient::Utility::ReturnIsBackKey);
}

}  // namespace
