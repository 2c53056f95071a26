// Screenshots of the app dialogs over the menu in a few languages, in a desktop window, and the
// settings over a board: scripts/screenshots.sh runs this.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/screen.h"
#include "foundation/localization/localization.h"
#include "game/dialogs/app_dialogs_look_test_support.h"

namespace AppDialogsTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

// One running menu serves every picture, so each pass has to put its dialog away before the next
// one opens; a leftover dialog would show up behind the following shots.
TEST_F(LookTest, Screenshots) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  StartMenu();
  // Takes one picture at the current screen size, so it serves both the portrait and the desktop
  // shots. The step gives the new device a frame to hold before it is saved, and clearing the
  // device afterwards leaves the steps between pictures without one.
  auto shoot = [&](const std::string& file) {
    Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(Engine::Screen::width(), Engine::Screen::height()));
    world.Step();
    Engine::Renderer::SaveScreenshot((std::filesystem::path(dir) / file).string());
    Engine::Renderer::SetDevice(nullptr);
  };
  for (LanguageEnum lang : {LanguageEnum::en, LanguageEnum::ar, LanguageEnum::th, LanguageEnum::zh, LanguageEnum::ru}) {
    Menu()->ChangeLanguage(lang);
    for (const Dialog& d : kDialogs) {
      Engine::GameObject* root = Open(d);
      world.StepSeconds(0.5f);  // the show transition
      shoot(std::string(d.name) + "_" + LanguageName(lang) + ".png");
      // The plain picture is already saved at this point, so the main settings dialog gives two
      // files per language, the second with its language list open.
      if (d.show == DialogSettingMain::Show) {
        Find(root, "Sprite/Row_Language/Dropdown")->GetComponent<Engine::Dropdown>()->Show();
        shoot(std::string(d.name) + "_list_" + LanguageName(lang) + ".png");
      }
      Close();
    }
  }
  // A desktop window, and the settings over a board.
  Menu()->ChangeLanguage(LanguageEnum::en);
  Engine::Screen::SetResolution(1280, 720);
  world.Step();
  for (const Dialog& d : kDialogs) {
    Open(d);
    world.StepSeconds(0.5f);
    shoot(std::string(d.name) + "_desktop.png");
    Close();
  }
  // Restores the portrait size the fixture starts with, so the board is opened and pictured in
  // that shape.
  Engine::Screen::SetResolution(540, 960);
  Tap(MainGameBoard::Ins()->gameObject(), "BG/Button_Normal");
  world.StepSeconds(0.6f);
  // Here the settings are reached by tapping the board's own button, not by calling Show.
  Tap(Top("GameBoardNormal"), "Top/Setting");
  world.StepSeconds(0.5f);
  shoot("Dialog_setting_main_board.png");
}

}  // namespace
}  // namespace AppDialogsTesting
