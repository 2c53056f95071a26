// Screenshots of the result dialogs over a board in play, on a phone and a desktop screen, in a
// few languages: scripts/screenshots.sh runs this.
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/language_enum.h"
#include "game/dialogs/result_dialogs_look_test_support.h"

namespace DialogTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;

TEST_F(ResultLookTest, Screenshots) {
  ASSERT_NE(std::getenv("ZY_SCREENSHOT_DIR"), nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  ZyPlugin::Security::PlayerPrefsAES::SetInt("BestEasyTimeOfMinute", 1);  // a record to show
  ZyPlugin::Security::PlayerPrefsAES::SetInt("BestEasyTimeOfSecond", 12);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    // Phone and desktop shapes.
    Engine::Screen::SetResolution(w, h);
    Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(w, h));
    world.Step();
    if (menu().Pages.size() < 2) BoardInPlay();
    for (LanguageEnum lang : {LanguageEnum::en, LanguageEnum::ar, LanguageEnum::th, LanguageEnum::zh, LanguageEnum::ru}) {
      menu().ChangeLanguage(lang);
      for (const Shot& s : kShots) {
        Open(s);
        Save(std::string(s.name) + "_" + ZyPlugin::Localization::LanguageName(lang) + "_" + std::to_string(w) + ".png");
        Close();
      }
    }
  }
}

}  // namespace
}  // namespace DialogTesting
