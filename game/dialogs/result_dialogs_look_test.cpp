// How the result dialogs look: every keyed text fits its box in every language, and, with
// ZY_SCREENSHOT_DIR set, a screenshot of each dialog over a board in play.
#include <cstdlib>
#include <filesystem>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"
#include "game/dialogs/dialog_fail.h"
#include "game/dialogs/dialog_rate_us_in_game.h"
#include "game/dialogs/dialog_resurrection.h"
#include "game/dialogs/dialog_stop.h"
#include "game/dialogs/dialog_victory.h"
#include "game/dialogs/game_test_support.h"

namespace DialogTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;

struct Shot {
  const char* name;  // the template's root
  void (*show)();
};
const Shot kShots[] = {{"Dialog_Victory", Dialog_Victory::Show},
                       {"Dialog_Fail", DialogFail::Show},
                       {"Dialog_Stop", DialogStop::Show},
                       {"Dialog_Resurrection", DialogResurrection::Show},
                       {"Dialog_Rate_us_in_game", DialogRateUsInGame::Show}};

class ResultLookTest : public GameTest {
 protected:
  // An Easy board with a few cells open, a flag and the clock at 01:23.
  void BoardInPlay() {
    OpenEasy(kWall);
    TapCell(0, 0);
    Press(CellAt(3, 5), 32);
    world.SetDeltaTime(0.5f);
    world.StepSeconds(83);
    world.SetDeltaTime(0.01f);
  }
  // A shown dialog with every object shown that waits for its time.
  Engine::GameObject* Open(const Shot& s) {
    s.show();
    world.SetDeltaTime(0.1f);
    world.StepSeconds(3.2f);
    world.SetDeltaTime(0.01f);
    return Find(s.name);
  }
  void Close() {
    menu().Back(true);
    world.Step(2);
  }
  void Save(const std::string& file) {
    const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    Engine::Renderer::SaveScreenshot((std::filesystem::path(dir) / file).string());
  }
};

TEST_F(ResultLookTest, EveryKeyedTextFitsItsBoxInEveryLanguage) {
  BoardInPlay();
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    menu().ChangeLanguage(lang);
    for (const Shot& s : kShots) {
      Engine::GameObject* dialog = Open(s);
      ASSERT_NE(dialog, nullptr) << s.name;
      for (auto* helper : dialog->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
        auto* text = helper->GetComponent<Engine::Text>();
        auto* rect = dynamic_cast<Engine::RectTransform*>(text->transform());
        EXPECT_LE(text->preferredHeight(), rect->rect().height + 1)
            << s.name << " " << helper->Key << " in " << ZyPlugin::Localization::LanguageName(lang) << ": "
            << text->text;
      }
      Close();
    }
  }
}

TEST_F(ResultLookTest, Screenshots) {
  if (!std::getenv("ZY_SCREENSHOT_DIR")) GTEST_SKIP() << "ZY_SCREENSHOT_DIR not set";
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
