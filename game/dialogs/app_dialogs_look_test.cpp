// How the app dialogs look: every keyed text fits its box in every language, and, with
// ZY_SCREENSHOT_DIR set, a screenshot of each dialog over the menu in a few languages.
#include <cstdlib>
#include <filesystem>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_helper.h"
#include "game/dialogs/app_dialogs_test_support.h"
#include "game/dialogs/dialog_age_tips.h"
#include "game/dialogs/dialog_guidance.h"
#include "game/dialogs/dialog_quit.h"
#include "game/dialogs/dialog_rate_us.h"
#include "game/dialogs/dialog_setting.h"
#include "game/dialogs/dialog_setting_main.h"
#include "game/dialogs/dialog_tip.h"
#include "game/dialogs/test_dialog.h"

namespace AppDialogsTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

struct Dialog {
  const char* name;  // the template's root
  void (*show)();
};
const Dialog kDialogs[] = {
    {"Dialog_setting_main", DialogSettingMain::Show}, {"Dialog_setting", DialogSetting::Show},
    {"DialogQuit", DialogQuit::Show},                 {"DialogAgeTips", DialogAgeTips::Show},
    {"Dialog_guidance", DialogGuidance::Show},        {"Dialog_Rate_us", DialogRateUs::Show},
    {"DialogTip", DialogTip::Show},                   {"Dialog_Stop_test", DialogTest::Show},
};

class LookTest : public MenuTest {
 protected:
  // The dialog's instance on the top group, opened in `lang`.
  Engine::GameObject* Open(const Dialog& d) {
    d.show();
    world.Step();
    return Top(d.name);
  }
  void Close() {
    Menu()->BackTo(MainGameBoard::Group, true);
    world.Step();
  }
};

float Height(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().height; }
float Width(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().width; }

TEST_F(LookTest, EveryKeyedTextFitsItsBoxInEveryLanguage) {
  StartMenu();
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    Menu()->ChangeLanguage(lang);
    for (const Dialog& d : kDialogs) {
      Engine::GameObject* root = Open(d);
      ASSERT_NE(root, nullptr) << d.name;
      for (auto* helper : root->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
        helper->Refresh();  // pages not yet shown have not been texted
        auto* t = helper->GetComponent<Engine::Text>();
        ASSERT_GT(t->preferredHeight(), 0) << "texts are measured";
        // One line always shows whole, however tall its script's line is.
        bool oneLine = t->preferredWidth() <= Width(*t) && t->text.find('\n') == std::string::npos;
        bool fits = oneLine || t->preferredHeight() <= Height(*t) + 0.5f;
        EXPECT_TRUE(fits) << d.name << " " << LanguageName(lang) << " " << helper->Key << " needs "
                          << t->preferredWidth() << " x " << t->preferredHeight() << " in " << Width(*t) << " x "
                          << Height(*t) << ": " << t->text;
      }
      Close();
    }
  }
}

TEST_F(LookTest, EveryLanguageNameFitsTheDropdown) {
  StartMenu();
  DialogSettingMain::Show();
  world.Step();
  auto* dropdown = Find(Top("Dialog_setting_main"), "Sprite/Row_Language/Dropdown")->GetComponent<Engine::Dropdown>();
  Engine::Text* caption = dropdown->captionText.get();
  ASSERT_EQ(dropdown->options.size(), 16u);
  for (const auto& option : dropdown->options) {
    caption->text = option.text;
    EXPECT_LE(caption->preferredWidth(), Width(*caption)) << option.text;
  }
}

TEST_F(LookTest, Screenshots) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "set ZY_SCREENSHOT_DIR to write them";
  std::filesystem::create_directories(dir);
  StartMenu();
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
  Engine::Screen::SetResolution(540, 960);
  Tap(MainGameBoard::Ins()->gameObject(), "BG/Button_Normal");
  world.StepSeconds(0.6f);
  Tap(Top("GameBoardNormal"), "Top/Setting");
  world.StepSeconds(0.5f);
  shoot("Dialog_setting_main_board.png");
}

}  // namespace
}  // namespace AppDialogsTesting
