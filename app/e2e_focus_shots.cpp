// Screenshots of the TV build played by keys, on a phone and a desktop screen: the focus pointer
// on the menu, on a board mid-game, on the victory dialog and in the open language list.
// scripts/screenshots.sh runs this.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/e2e_focus_test_support.h"
#include "app/e2e_shots_support.h"

namespace {

using E2E::Game;
using E2E::Remote;
using E2E::Shoot;

TEST(FocusShots, PointerOnMenuBoardVictoryAndLanguageList) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    {
      Game g(w, h);
      Game::UseTVBuild();
      Remote remote(g);
      ASSERT_TRUE(g.Start());
      g.world.StepSeconds(0.3f);
      Shoot(g, "tv_menu" + size);
      ASSERT_TRUE(remote.OpenEasyAndMakeTheFirstMove()) << Remote::FocusedName() << " " << Game::TopGroup();
      remote.FocusOn(Game::CellAt(6, 2));
      g.world.StepSeconds(0.5f);
      Shoot(g, "tv_board" + size);
      ASSERT_TRUE(remote.RevealAllSafe());
      g.world.StepSeconds(0.8f);
      Shoot(g, "tv_victory" + size);
    }
    {
      Game g(w, h);
      Game::UseTVBuild();
      Remote remote(g);
      ASSERT_TRUE(g.Start());
      g.world.StepSeconds(0.2f);
      remote.Press(Engine::KeyCode::RightControl);
      g.world.StepSeconds(0.6f);
      ASSERT_TRUE(remote.FocusOn(Game::Find("Dialog_setting_main", "Sprite/Row_Language/Dropdown")));
      remote.Ok();
      for (int i = 0; i < 12; ++i) remote.Move(Engine::KeyCode::DownArrow);
      g.world.StepSeconds(1.0f);
      Shoot(g, "tv_languages" + size);
    }
  }
}

}  // namespace
