/*
 * Follows close requests from the event through a dialog's reverse play to the action that steps
 * the menu back, and tests the two event-driven pops. CloseTest passes an action that counts its
 * runs, so a lost or doubled close shows in the count as well as in the stack's depth. PopTest
 * adds a client, whose event bus the pops need. Times are simulated and add up within a test.
 */
#include "ui/presentation/tween_on_ui_show.h"

#include <gtest/gtest.h>

#include "client/client.h"
#include "client/client_test_support.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "ui/effects/ui_tweener.h"
#include "ui/presentation/reverse_ui_events.h"
#include "ui/presentation/tween_on_game_over.h"
#include "ui/presentation/presentation_test_support.h"
#include "ui/presentation/tween_on_tip_show.h"

namespace UI::Testing {
namespace {

// Two dialog classes' close requests, added the way the dialogs add theirs.
ReverseUIEvent StopRequest;
ReverseUIEvent QuitRequest;
// Runs during static initialization. The higher rank is added first, so the later order check can
// tell rank from insertion; the second Add runs once the first has returned true.
[[maybe_unused]] const bool kAdded = ReverseUIEvents::Add(10, QuitRequest) && ReverseUIEvents::Add(1, StopRequest);

// A dialog template: TweenOnUIShow beside `tweeners` scale tweeners of 0.3 s.
ZyUI::TemplatePtr Dialog(const std::string& name, int tweeners = 1) {
  nlohmann::json components = {{{"type", "TweenOnUIShow"}}};
  // Playing in takes the 0.1 s delay plus 0.3 s, so a 0.5 s step completes it.
  for (int i = 0; i < tweeners; ++i)
    components.push_back({{"type", "TweenScale"}, {"from", {0, 0, 1}}, {"to", {1, 1, 1}}, {"duration", 0.3}, {"delay", 0.1}});
  return Engine::Template::Parse({{"name", name}, {"rect", nlohmann::json::object()}, {"components", components}}, name);
}

class CloseTest : public PresentationTest {
 protected:
  // What a dialog's close control does: the close request with the action that really closes.
  void RequestClose() {
    StopRequest.Invoke(close_);
  }
  // Counts the groups of the top page: its own plus one per dialog over it. An empty stack gives
  // 0, as back() needs an element.
  size_t Groups() const { return ModMenu::Ins()->Pages.empty() ? 0 : ModMenu::Ins()->Pages.back()->Groups.size(); }

  int closes = 0;
  Action close_ = [this] {
    ++closes;
    ModMenu::Ins()->Back(true);
  };
};

TEST_F(CloseTest, TheDialogPlaysInThenOutBeforeItReallyCloses) {
  ModMenu* menu = ModMenu::Ins();
  menu->Cover({Engine::Template::Parse({{"name", "Screen"}, {"rect", nlohmann::json::object()}}, "Screen")}, false, {});
  ZyUI::UIGroupPtr g = menu->Overlay({Dialog("Stop")}, {});
  Engine::Transform* dialog = g->Items[0].Instance->transform();
  EXPECT_EQ(dialog->localScale(), Engine::Vector3(0, 0, 1));  // reset to its beginning when shown
  world.StepSeconds(0.5f);
  EXPECT_EQ(dialog->localScale(), Engine::Vector3(1, 1, 1));

  RequestClose();
  world.StepSeconds(0.15f);
  RequestClose();  // a second press during the reverse play
  EXPECT_EQ(Groups(), 2u);
  EXPECT_LT(dialog->localScale().x, 1);
  EXPECT_EQ(closes, 0);
  // 0.35 s after the first request the 0.3 s reverse play is over; with the tweener's 0.1 s delay
  // it would have lasted until 0.4 s. The second press neither restarted it nor added a close.
  world.StepSeconds(0.2f);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Groups(), 1u);
  world.StepSeconds(1);
  EXPECT_EQ(closes, 1);
}

TEST_F(CloseTest, WithoutOneTweenerTheActionRunsAtOnceAfterThreeLogLines) {
  ModMenu::Ins()->Cover({Dialog("Screen", 0)}, false, {});
  ModMenu::Ins()->Overlay({Dialog("Twice", 2)}, {});
  world.log().Clear();
  QuitRequest.Invoke(close_);
  // Both active listeners answer: the screen's (no tweener) and the dialog's (two).
  EXPECT_EQ(closes, 2);
  const auto& lines = world.log().Entries();
  // Two listeners log three lines each: own name, parent name, tweener count.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].message, "Screen");
  EXPECT_EQ(lines[1].message, "Group");
  EXPECT_EQ(lines[2].message, "0");
  EXPECT_EQ(lines[5].message, "2");
}

// Three listeners are active: Board, A and B. Board has no tweener, so its action runs at once and
// steps B away before B's reverse play can end; A's action follows after 0.3 s. That makes two
// closes, leaving Board's own group on the second page.
TEST_F(CloseTest, TwoOpenDialogsWithTransitionsCloseTwoLevels) {
  ModMenu* menu = ModMenu::Ins();
  menu->Cover({Dialog("Screen", 0)}, false, {});
  menu->Cover({Dialog("Board", 0)}, false, {});  // hides the screen: it stops listening
  menu->Overlay({Dialog("A")}, {});
  menu->Overlay({Dialog("B")}, {});
  world.StepSeconds(0.5f);
  RequestClose();
  world.StepSeconds(0.4f);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(menu->Pages.size(), 2u);
  EXPECT_EQ(Groups(), 1u);
}

TEST_F(CloseTest, HiddenAndClosedDialogsStopListening) {
  ModMenu* menu = ModMenu::Ins();
  menu->Overlay({Dialog("Stop")}, {});
  EXPECT_EQ(StopRequest.Count(), 1u);
  EXPECT_EQ(QuitRequest.Count(), 1u);
  EXPECT_EQ(ReverseUIEvents::All().back(), &QuitRequest) << "in rank order, not the order added";
  menu->Back(false);  // kept in the pool, inactive
  EXPECT_FALSE(StopRequest.HasListeners());
  RequestClose();  // nobody listens: nothing closes
  EXPECT_EQ(closes, 0);
}

// The pops hear their events through the client's event bus.
class PopTest : public ::testing::Test {
 protected:
  PopTest() {
    AddMenuSceneObjects();
    GameClient::Client::Create();
    GameClient::Client::Ins()->Init(nullptr);
  }
  Engine::Transform* Open(const char* type) {
    auto t = Engine::Template::Parse({{"name", type}, {"rect", nlohmann::json::object()}, {"components", {{{"type", type}}}}}, type);
    return ModMenu::Ins()->Overlay({t}, {})->Items[0].Instance->transform();
  }
  GameClient::Testing::ClientWorld client;
  Engine::TestWorld& world = client.world;
};

TEST_F(PopTest, GameOverPopGrowsThenSettles) {
  Engine::Transform* t = Open("TweenOnGameOver");
  TweenOnGameOver::GameOverEvent().Trigger({});
  EXPECT_TRUE(world.log().Contains("OnGameOver"));
  // Just short of the 0.8 s growth, hence the 0.01 tolerance; 1.18 s in total is past the
  // settling's end at 1.1 s.
  world.StepSeconds(0.78f);
  EXPECT_NEAR(t->localScale().x, 1.2f, 0.01f);
  EXPECT_NEAR(t->localScale().z, 0, 0.01f);
  world.StepSeconds(0.4f);
  EXPECT_EQ(t->localScale(), Engine::Vector3(1, 1, 1));
}

TEST_F(PopTest, TipPopStepsTheMenuBackAndShrinksAfterTwoSeconds) {
  ModMenu::Ins()->Cover({Dialog("Screen", 0)}, false, {});
  ModMenu::Ins()->Overlay({Dialog("Tip", 0)}, {});
  // Built outside the menu, so stepping the menu back leaves it alive to animate.
  auto* go = Engine::GameObject::Create("Pop");
  go->AddComponent<TweenOnTipShow>();
  go->transform()->SetLocalScale({0, 0, 0});
  TweenOnTipShow::TipShowEvent().Trigger({});
  EXPECT_TRUE(world.log().Contains("TipShow"));
  EXPECT_EQ(ModMenu::Ins()->Pages.back()->Groups.size(), 1u);
  // 1.9 s lies in the hold between 0.8 s and 2 s; 2.35 s is past the shrink's end at 2.3 s.
  world.StepSeconds(1.9f);
  EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(1, 1, 0));
  world.StepSeconds(0.45f);
  EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(0, 0, 0));

  go->SetActive(false);  // inactive: no longer listening
  world.log().Clear();
  TweenOnTipShow::TipShowEvent().Trigger({});
  EXPECT_FALSE(world.log().Contains("TipShow"));
}

}  // namespace
}  // namespace UI::Testing
