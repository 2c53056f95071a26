// The desktop's keyboard and mouse through the program's start scene: Escape (and a game pad's
// back button) is the device back key, and the wheel scrolls the list under the pointer.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/e2e_test_support.h"
#include "client/module_factory.h"
#include "engine/core/application.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/localization/localization.h"
#include "services/wordfilter/word_filter_module.h"

namespace {

using E2E::Game;
using Engine::KeyCode;

class EndToEndKeys : public ::testing::Test {
 protected:
  void Press(KeyCode key) { g.Play(Engine::InputScript().Key(0, key)); }
  static bool QuitDialogOpen() { return Game::TopGroup().find("DialogQuit") != std::string::npos; }
  Game g;
};

TEST_F(EndToEndKeys, EscapeAsksToQuitOnTheMenuAndStepsBackFromABoard) {
  // The key behaviour tested here is the desktop's, so the test stops at once on any other
  // platform.
  ASSERT_EQ(Engine::Application::platform(), Engine::RuntimePlatform::LinuxPlayer);
  ASSERT_TRUE(g.Start());
  Press(KeyCode::Escape);
  ASSERT_TRUE(QuitDialogOpen()) << Game::TopGroup();
  // Further presses while the dialog is open must do nothing: neither close it nor stack a second
  // one.
  Press(KeyCode::Escape);
  Press(KeyCode::JoystickButton10);
  g.world.StepSeconds(0.5f);
  EXPECT_EQ(Game::TopGroup(), "Panel DialogQuit") << "one quit dialog, not closed by later presses";
  g.TapButton("DialogQuit", "node/Button_Close");
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "MainGameBoard");
  Press(KeyCode::JoystickButton10);
  EXPECT_TRUE(QuitDialogOpen()) << "the close button re-armed the key";
  g.TapButton("DialogQuit", "node/Button_Close");
  g.world.StepSeconds(0.6f);

  // Each key gets its own trip to a board. The second pass also shows that the first return left
  // the menu usable.
  for (KeyCode key : {KeyCode::Escape, KeyCode::JoystickButton10}) {
    g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
    ASSERT_EQ(Game::TopGroup(), "GameBoard");
    Press(key);
    g.world.StepSeconds(0.6f);
    EXPECT_EQ(Game::TopGroup(), "MainGameBoard") << "back to the menu, and no quit dialog";
    // Leaving a board must not pass the same press on to the menu, where it would ask to quit.
    EXPECT_FALSE(Engine::Application::isQuitRequested());
  }
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

TEST_F(EndToEndKeys, TheWheelScrollsTheLanguageListAndADragPicksNothing) {
  const std::string dropdown = "Sprite/Row_Language/Dropdown", list = dropdown + "/Dropdown List";
  ASSERT_TRUE(g.Start());
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Setting"));
  g.world.StepSeconds(0.6f);
  g.Tap(Game::Find("Dialog_setting_main", dropdown));
  Engine::GameObject* listObject = Game::Find("Dialog_setting_main", list);
  ASSERT_NE(listObject, nullptr);
  auto* scroll = listObject->GetComponent<Engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The position runs from 1 at the top to 0 at the bottom.
  ASSERT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3) << "opens at the top";
  Engine::Vector2 centre = Game::Centre(listObject);

  // Control + wheel is the pinch: the list stays.
  g.Play(Engine::InputScript().MouseMove(0, centre).KeyDown(0, KeyCode::LeftControl).Wheel(1, {0, -1}).KeyUp(3, KeyCode::LeftControl));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);

  Engine::InputScript wheel;
  // Far more notches than the list needs, so the position must stop at 0 and not run past it.
  for (int i = 0; i < 40; ++i) wheel.Wheel(i, {0, -1});
  g.Play(wheel);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3) << "scrolled to the end, and no further";
  Engine::GameObject* last = Game::Find("Dialog_setting_main", list + "/Viewport/Content/Item 15: العربية");
  ASSERT_NE(last, nullptr);
  Engine::Vector3 item[4], view[4];
  dynamic_cast<Engine::RectTransform*>(last->transform())->GetWorldCorners(item);
  scroll->viewRect()->GetWorldCorners(view);
  // Corner 0 is the bottom left and corner 1 the top left, so these two checks hold the row inside
  // the view from below and above. Half a unit allows for rounding.
  EXPECT_GE(item[0].y, view[0].y - 0.5f) << "the last language shows whole";
  EXPECT_LE(item[1].y, view[1].y + 0.5f);

  // A drag that starts on a row scrolls, leaves the row unpressed and picks nothing.
  g.Play(Engine::InputScript().Wheel(0, {0, 40}));  // back to the top
  float before = scroll->verticalNormalizedPosition();
  Engine::GameObject* row = Game::Find("Dialog_setting_main", list + "/Viewport/Content/Item 3: 日本語");
  ASSERT_NE(row, nullptr);
  Engine::Vector2 from = Game::Centre(row);
  Engine::InputScript drag;
  // The button goes down and isn't released in this script, so the row's state can be checked in
  // the middle of the drag.
  drag.MouseMove(0, from).MouseDown(1, from);
  // Six moves of 20 each take the pointer 120 upwards, and the release below happens at that same
  // point.
  for (int i = 1; i <= 6; ++i) drag.MouseMove(1 + i, from + Engine::Vector2(0, 20.0f * i));
  g.Play(drag);
  auto* selectable = row->GetComponent<Engine::Selectable>();
  ASSERT_NE(selectable, nullptr);
  EXPECT_NE(scroll->verticalNormalizedPosition(), before) << "the drag scrolled";
  EXPECT_NE(selectable->currentSelectionState(), Engine::Selectable::SelectionState::Pressed);
  EXPECT_NE(selectable->currentSelectionState(), Engine::Selectable::SelectionState::Selected);
  g.Play(Engine::InputScript().MouseUp(0, from + Engine::Vector2(0, 120)));
  // Row 3 is Japanese; a drag taken for a click would have changed the language from English.
  EXPECT_EQ(ZyPlugin::Localization::Localization::Language(), ZyPlugin::Localization::LanguageEnum::en);
  EXPECT_EQ(g.Errors(), std::vector<std::string>{});
}

// A module whose Ready throws is logged; the others start and the difficulty menu opens.
TEST(EndToEndStartUp, AModuleThatThrowsWhenReadyKeepsNothingFromStarting) {
  struct Faulty : GameClient::WordFilterModule {
    void Ready() override { throw std::runtime_error("the word list is broken"); }
  };
  // The factory is static and outlives this test, so the old one is kept to be put back.
  auto saved = GameClient::ModuleFactory<GameClient::WordFilterModule>::Make;
  GameClient::ModuleFactory<GameClient::WordFilterModule>::Make = [] {
    auto m = std::make_shared<Faulty>();
    // The module is handed over as a plain pointer together with the shared_ptr that keeps it
    // alive.
    return GameClient::MadeModule<GameClient::WordFilterModule>{m.get(), m};
  };
  {
    Game g;
    // These checks are EXPECTs, which carry on after a failure; an ASSERT would return and skip
    // putting the factory back.
    EXPECT_TRUE(g.Start());
    EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
    EXPECT_TRUE(g.world.log().Contains(Engine::LogLevel::Exception, "Ready: the word list is broken"));
  }
  // Runs after the inner block has ended the Game, so the faulty factory stays in place for the
  // whole of its run.
  GameClient::ModuleFactory<GameClient::WordFilterModule>::Make = saved;
}

}  // namespace
