// Screenshots of what a player sees in several languages: the difficulty menu with its locked
// boards on a phone and a desktop window, the locked-board toast and the busy indicator.
// scripts/screenshots.sh runs this.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/e2e_shots_support.h"
#include "foundation/localization/language_enum.h"
#include "ui/presentation/wait_tip.h"

namespace {

using E2E::Game;
using E2E::Shoot;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

TEST(LookShots, MenuToastAndBusyIndicator) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    Game g(w, h);
    ASSERT_TRUE(g.Start());
    const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    for (LanguageEnum lang : {LanguageEnum::de, LanguageEnum::ru, LanguageEnum::en, LanguageEnum::zht}) {
      Game::menu().ChangeLanguage(lang);
      Shoot(g, "menu_" + LanguageName(lang) + size);
    }
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht}) {
      Game::menu().ChangeLanguage(lang);
      g.Tap(Game::Find("MainGameBoard", "BG/Button_Hard/False"));
      g.world.StepSeconds(0.4f);
      Shoot(g, "toast_" + LanguageName(lang) + size);
      g.world.StepSeconds(2.0f);
      UI::WaitTip::Show();
      g.world.StepSeconds(1.3f);
      Shoot(g, "busy_" + LanguageName(lang) + size);
      UI::WaitTip::Hide();
    }
  }
}

}  // namespace
