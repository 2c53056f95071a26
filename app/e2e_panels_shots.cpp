// Screenshots of the developer test panels in a few languages, on a phone and a desktop window.
// scripts/screenshots.sh runs this.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/e2e_shots_support.h"
#include "app/test_panels.h"
#include "foundation/localization/language_enum.h"
#include "game/shell/main_board.h"

namespace {

using E2E::Game;
using E2E::Shoot;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

TEST(PanelShots, SampleAndLocalisation) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    Game g(w, h);
    // Switched on before Start, so that the start ends on MainBoard instead of the difficulty
    // menu.
    App::EnableTestPanels();
    ASSERT_TRUE(g.Start());
    g.world.Step(2);
    // Shoot does not check what is on top, so a wrong panel has to stop the run here.
    ASSERT_EQ(g.TopGroup(), "MainBoard");
    // Gives names such as testpanel_main_, the language's name, then _540x960.png, so the two
    // windows do not overwrite each other's pictures.
    const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    for (LanguageEnum lang : {LanguageEnum::en, LanguageEnum::ar, LanguageEnum::zh}) {
      Game::menu().ChangeLanguage(lang);
      g.world.Step(2);
      Shoot(g, "testpanel_main_" + LanguageName(lang) + size);
      LocalizationBoard::Show();
      g.world.Step(2);
      Shoot(g, "testpanel_localization_" + LanguageName(lang) + size);
      // Closes the localization panel, so the next language's first picture shows MainBoard again.
      Game::menu().Back(true);
      g.world.Step(2);
    }
  }
}

}  // namespace
