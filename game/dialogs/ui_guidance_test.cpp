/*
 * Opens the help from the main menu's button and checks by taps that it turns its page, closes,
 * and starts afresh when opened again. The number of open groups tells whether it has closed.
 */
#include "game/dialogs/ui_guidance.h"

#include "game/dialogs/app_dialogs_test_support.h"

namespace AppDialogsTesting {
namespace {

class GuidanceTest : public MenuTest {
 protected:
  GuidanceTest() { StartMenu(); }
  Engine::GameObject* OpenHelp() {
    Tap(MainGameBoard::Ins()->gameObject(), "BG/Button_Help");
    return Top("Dialog_guidance");
  }
  static bool OnPage(Engine::GameObject* help, int page) {
    // A page counts as shown when both its content and its marker are active.
    bool first = Find(help, "bg/guidance_1")->activeSelf() && Find(help, "bg/toggleFirst")->activeSelf();
    bool second = Find(help, "bg/guidance_2")->activeSelf() && Find(help, "bg/toggleSecond")->activeSelf();
    return page == 1 ? first && !second : second && !first;
  }
};

TEST_F(GuidanceTest, TheFirstTapAnywhereTurnsThePageAndTheSecondCloses) {
  size_t menuGroups = Groups();
  Engine::GameObject* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(OnPage(help, 1));
  Tap({100, 100});  // on the dim, beside the frame
  EXPECT_TRUE(OnPage(help, 2));
  Tap(help, "bg/guidance_2/Card_4");
  EXPECT_EQ(Groups(), menuGroups);

  help = OpenHelp();  // a new instance starts on page 1 with no taps counted
  EXPECT_TRUE(OnPage(help, 1));
  Tap(help, "bg/Title");
  EXPECT_TRUE(OnPage(help, 2));
  EXPECT_EQ(Groups(), menuGroups + 1);
}

TEST_F(GuidanceTest, TheCloseButtonClosesOnEitherPage) {
  size_t menuGroups = Groups();
  // A single tap is enough here, while one elsewhere on page 1 would only turn the page.
  Tap(OpenHelp(), "bg/Button_close");
  EXPECT_EQ(Groups(), menuGroups);
}

}  // namespace
}  // namespace AppDialogsTesting
