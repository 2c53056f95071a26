// The dialogs without behaviour of their own beyond closing.
#include "game/dialogs/app_dialogs_test_support.h"
#include "game/dialogs/dialog_age_tips.h"
#include "game/dialogs/dialog_rate_us.h"
#include "game/dialogs/dialog_tip.h"
#include "game/dialogs/test_dialog.h"
#include "ui/presentation/common_tip.h"

namespace AppDialogsTesting {
namespace {

// Tests in this group start with the difficulty menu already open and faded in.
class AppDialogTest : public MenuTest {
 protected:
  AppDialogTest() { StartMenu(); }
};

TEST_F(AppDialogTest, CloseControlsReturnToTheDifficultyMenu) {
  struct Case {
    void (*show)();
    const char* dialog;
    const char* button;
    const char* logged;  // or null
  };
  const Case cases[] = {
      {DialogAgeTips::Show, "DialogAgeTips", "node/Button_Close", nullptr},
      {DialogRateUs::Show, "Dialog_Rate_us", "node/Button_Late", "MainGameBoard.Group"},
      {DialogRateUs::Show, "Dialog_Rate_us", "node/Button_Rate", nullptr},
      {DialogTest::Show, "Dialog_Stop_test", "node/Button_New_Game", nullptr},
  };
  // Taken before any dialog opens, so it is the count that a full return to the menu must give
  // again.
  size_t menuGroups = Groups();
  for (const Case& c : cases) {
    c.show();
    c.show();  // a second level: the close goes back to the menu all the same
    world.StepSeconds(0.4f);
    // Cleared after opening, so only text logged by the tap or the steps after it can satisfy the
    // check below.
    world.log().Clear();
    Tap(Top(c.dialog), c.button);
    world.StepSeconds(0.4f);
    // With one menu group, two Show calls make three. A close that returns to the menu leaves one,
    // while the DialogTest button steps back a single level and leaves two.
    EXPECT_EQ(Groups(), c.show == DialogTest::Show ? menuGroups + 1 : menuGroups) << c.dialog << " " << c.button;
    if (c.logged) {
      EXPECT_TRUE(world.log().Contains(c.logged)) << c.button;
    }
    // The DialogTest row still has a group open here, which would spoil the count of any row added
    // after it.
    Menu()->BackTo(MainGameBoard::Group, true);
    world.Step();
  }
}

TEST_F(AppDialogTest, TheAgeNoticeOpensFromTheMenu) {
  Tap(MainGameBoard::Ins()->gameObject(), "BG/Button_Age");
  EXPECT_NE(Top("DialogAgeTips"), nullptr);
}

TEST_F(AppDialogTest, TheTipDialogLeavesTheTipStackAlone) {
  ModTip* tips = ModTip::Ins();
  ASSERT_NE(tips, nullptr);
  bool heard = false;
  // Kept in a variable because Remove at the end is given the same listener. The lambda refers to
  // the local flag, so it must not stay registered once the test returns.
  GameClient::ClientEvent::Listener listener = [&](const GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
    heard = true;
  };
  DialogTip::OnTipShow.Register(listener);
  DialogTip::Show();
  world.Step();
  EXPECT_TRUE(heard);
  EXPECT_EQ(ModTip::Ins(), tips);
  Tap(Top("DialogTip"), "Tip");
  // Tap has already stepped three frames, so the dialog is expected to be gone by now.
  EXPECT_EQ(Top("DialogTip"), nullptr);
  world.Step();
  EXPECT_EQ(ModTip::Ins(), tips);
  UI::CommonTip::Show("still here");  // the toast still has its stack
  world.Step();
  EXPECT_NE(UI::CommonTip::Ins(), nullptr);
  DialogTip::OnTipShow.Remove(listener);
}

}  // namespace
}  // namespace AppDialogsTesting
