/*
 * Drives the quit confirmation with real back key presses and taps on its buttons. It counts the
 * open dialogs after each action, so both a dead key and a doubled dialog make a test fail.
 */
#include "game/dialogs/dialog_quit.h"

#include "client/utility.h"
#include "game/dialogs/app_dialogs_test_support.h"

namespace AppDialogsTesting {
namespace {

class QuitTest : public MenuTest {
 protected:
  QuitTest() { StartMenu(); }
  // Quit dialogs on the menu stack.
  static int QuitDialogs() {
    // Goes through all groups of the top page, not just the last one, so a second dialog stacked
    // on the first is counted too.
    int n = 0;
    for (const auto& g : Menu()->Pages.back()->Groups)
      for (const auto& item : g->Items)
        if (item.Instance && item.Instance->GetComponent<DialogQuit>()) ++n;
    return n;
  }
};

TEST_F(QuitTest, EachBackKeyPressHasOneHandlerAndCloseRearmsTheKey) {
  size_t menuGroups = Groups();
  BackKey();
  world.StepSeconds(0.4f);
  EXPECT_EQ(QuitDialogs(), 1) << "opened, and not closed by the same press";
  EXPECT_EQ(Groups(), menuGroups + 1);

  BackKey();
  BackKey();
  EXPECT_EQ(QuitDialogs(), 1) << "further presses do nothing while it is open";
  EXPECT_NE(MainGameBoard::Ins(), nullptr);

  Tap(Top("DialogQuit"), "node/Button_Close");
  EXPECT_EQ(QuitDialogs(), 0);
  EXPECT_EQ(Groups(), menuGroups);
  // The flag is checked by itself first; the key press below then proves that it has its effect.
  EXPECT_TRUE(GameClient::Utility::Ins()->detectReturn);
  EXPECT_FALSE(Engine::Application::isQuitRequested());

  BackKey();
  EXPECT_EQ(QuitDialogs(), 1) << "the key opens it again";
}

TEST_F(QuitTest, ClosedByAnythingElseTheKeyStillOpensItAgain) {
  BackKey();
  ASSERT_EQ(QuitDialogs(), 1);
  // This way out never calls OnClickClose, so the key can only be watched again through OnUIClose.
  Menu()->BackTo(MainGameBoard::Group, true);
  world.Step();
  EXPECT_EQ(QuitDialogs(), 0);
  BackKey();
  EXPECT_EQ(QuitDialogs(), 1);
}

TEST_F(QuitTest, QuitEndsTheApp) {
  BackKey();
  world.StepSeconds(0.4f);
  Tap(Top("DialogQuit"), "node/Button_Quit");
  EXPECT_TRUE(Engine::Application::isQuitRequested());
}

}  // namespace
}  // namespace AppDialogsTesting
