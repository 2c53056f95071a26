/*
 * Clicks stars in the rate-us dialog and compares two outcomes: the stars that look selected and
 * the rating logged by Rate. The two can differ, because the look comes from the images and the
 * rating from the flags.
 */
#include "game/dialogs/ui_stars_controller.h"

#include "game/dialogs/app_dialogs_test_support.h"
#include "game/dialogs/dialog_rate_us.h"

namespace AppDialogsTesting {
namespace {

class StarsTest : public MenuTest {
 protected:
  StarsTest() { StartMenu(); }
  Engine::GameObject* OpenRateUs() {
    DialogRateUs::Show();
    world.StepSeconds(0.4f);
    return Top("Dialog_Rate_us");
  }
  // "x" for a star that shows as selected, "." for one that does not.
  static std::string Look(Engine::GameObject* dialog) {
    std::string s;
    for (int k = 0; k < 5; ++k) s += Find(dialog, "node/Stars/" + std::to_string(k) + "/Full")->activeSelf() ? 'x' : '.';
    return s;
  }
};

TEST_F(StarsTest, AClickShowsTheStarsUpToTheClickedOneAndRateLogsTheRating) {
  struct Case {
    std::vector<int> clicks;
    const char* look;
    const char* logged;  // by Rate
  };
  // In 3, 1, 1 the last click clears star 1's flag but not its image, so two stars show while star
  // 0 is the highest one flagged and gets logged. With no star flagged the log also says click:0.
  const Case cases[] = {
      {{3}, "xxxx.", "click:3"},   {{3, 1}, "xx...", "click:1"}, {{3, 1, 1}, "xx...", "click:0"},
      {{4}, "xxxxx", "click:4"},   {{0}, "x....", "click:0"},    {{0, 0}, "x....", "click:0"},
      {{2, 4, 0}, "x....", "click:0"},
  };
  for (const Case& c : cases) {
    Engine::GameObject* dialog = OpenRateUs();
    for (int k : c.clicks) Tap(dialog, "node/Stars/" + std::to_string(k));
    EXPECT_EQ(Look(dialog), c.look) << c.clicks.size() << " clicks, last " << c.clicks.back();
    // Drops earlier lines, so a match can only come from Rate.
    world.log().Clear();
    Tap(dialog, "node/Button_Rate");
    EXPECT_TRUE(world.log().Contains(c.logged)) << c.look;
    world.StepSeconds(0.4f);
    EXPECT_EQ(Top("Dialog_Rate_us"), nullptr) << "Rate returns to the menu";
  }
}

TEST_F(StarsTest, StarsRedrawsThemFromTheHighestSelected) {
  Engine::GameObject* dialog = OpenRateUs();
  auto* stars = Find(dialog, "node/Stars")->GetComponent<UIStarsController>();
  // Sets the flag without the image, so the look changes only through Stars().
  stars->UiImageMasks[2]->isSelected = true;
  stars->Stars();
  EXPECT_EQ(Look(dialog), "xxx..");
  for (auto& star : stars->UiImageMasks) star->isSelected = false;
  stars->Stars();
  EXPECT_EQ(Look(dialog), ".....");
}

}  // namespace
}  // namespace AppDialogsTesting
