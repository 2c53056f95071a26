// A revive after a mine, played through the screens: the rewarded video comes from the desktop
// Android side and the same board goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input_script.h"
#include "engine/ui/rect_transform.h"
#include "game/rules/board_cell.h"
#include "game/rules/mod_cell.h"
#include "game/ads/ads_test_support.h"

namespace GameClient {
namespace {

// Plays the game by taps on real screen positions, so buttons and cells are reached through the
// input path rather than called directly.
class ReviveTest : public Testing::AdsTest {
 protected:
  ReviveTest() { world().SetDeltaTime(0.01f); }
  ~ReviveTest() override {
    // The input script and the random source are global; left in place, they would carry over into
    // the next test.
    Engine::InputScript::Stop();
    Engine::Random::SetSource(nullptr);
  }

  // Looks only at the page on top of the menu stack. The path starts below the item's root, and
  // null stands for either a missing root or a missing child.
  Engine::GameObject* Find(const std::string& root, const std::string& path) const {
    for (const ZyUI::UIGroupPtr& g : ModMenu::Ins()->Pages.back()->Groups)
      for (const ZyUI::UIItem& item : g->Items)
        if (item.Instance && item.Instance->name() == root) {
          Engine::Transform* t = item.Instance->transform()->Find(path);
          return t ? t->gameObject() : nullptr;
        }
    return nullptr;
  }
  void Press(Engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    Engine::Vector3 c[4];
    dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
    Engine::InputScript script;
    // Corners 0 and 2 are diagonal opposites, so their average is the centre.
    script.Tap(0, {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2}, 1);
    script.Play();
    // One frame beyond the script's length lets its last input take effect before the caller
    // checks anything.
    world().Step(script.length() + 1);
  }
  void TapCell(int x, int y) { Press(Host().Cell->CellAt(x, y)->gameObject()); }
};

TEST_F(ReviveTest, TheReviveButtonPlaysTheVideoAndTheSameBoardGoesOn) {
  Start();
  world().StepSeconds(0.6f);
  // Seven mines along row 5 but its last cell: the first tap opens rows 0 to 4.
  auto random = std::make_shared<Engine::ScriptedRandom>();
  for (int x = 0; x < 7; ++x) random->PushInt(x).PushInt(5);
  // Installed before the Easy button is pressed, because that press leads to the board whose mines
  // use these numbers. Seven pairs (0,5) to (6,5) leave only cell (7,5) of the row free.
  Engine::Random::SetSource(random);
  Press(Find("MainGameBoard", "BG/Button_Easy"));
  world().StepSeconds(0.6f);
  ASSERT_EQ(TopPage(), "GameBoard");
  TapCell(0, 0);
  // Cell (3,5) is the fourth pair drawn above, so this tap hits a mine.
  TapCell(3, 5);
  ASSERT_EQ(TopPage(), "GameBoard | Panel Dialog_Resurrection");

  // Taken as a starting point, so that later checks see only the events of the revive.
  size_t reports = desktop.CallsOf(Testing::kReportEvent).size();
  world().StepSeconds(0.4f);
  Press(Find("Dialog_Resurrection", "node/Button_Resurrection"));
  ASSERT_EQ(desktop.CallsOf(Testing::kShowVideo).size(), 1u);
  EXPECT_EQ(ReportIds(reports), "Level_revive Ad_Reward_Reopen_Click");
  EXPECT_EQ(Testing::Entries(desktop.CallsOf(Testing::kReportEvent)[reports]), "id=java.lang.String:Easy;");
  EXPECT_TRUE(pacing().isRewardAd);
  world().StepSeconds(0.1f);
  EXPECT_TRUE(Engine::Application::isPaused()) << "the video plays";
  EXPECT_EQ(TopPage(), "GameBoard | Panel Dialog_Resurrection");

  world().StepSeconds(1.6f);
  EXPECT_FALSE(Engine::Application::isPaused());
  // The finish event appears only after the video has ended; the click alone sent the first two.
  EXPECT_EQ(ReportIds(reports), "Level_revive Ad_Reward_Reopen_Click Ad_Reward_Reopen_Finish");
  EXPECT_EQ(TopPage(), "GameBoard") << "back on the same board, with no return interstitial";
  EXPECT_FALSE(pacing().isRewardAd);
  // Going on after a revive is still the same game and adds nothing to the count that paces the
  // interstitials.
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_TRUE(Host().Cell->isCell(3, 5)) << "the hit mine is covered again";
  EXPECT_FALSE(Host().Cell->isCell(0, 0)) << "what was open stays open";
}

}  // namespace
}  // namespace GameClient
