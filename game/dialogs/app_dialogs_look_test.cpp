// How the app dialogs look: every keyed text fits its box in every language.
#include "engine/ui/dropdown.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_helper.h"
#include "game/dialogs/app_dialogs_look_test_support.h"

namespace AppDialogsTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

// The size of the text's own box, to be compared with the preferred size that its content asks
// for.
float Height(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().height; }
float Width(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().width; }

TEST_F(LookTest, EveryKeyedTextFitsItsBoxInEveryLanguage) {
  StartMenu();
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    // This enum value stands for no language, so there are no texts to measure.
    if (lang == LanguageEnum::unkonwn) continue;
    // Changed before the dialogs are opened, so each one is built and measured in this language.
    Menu()->ChangeLanguage(lang);
    for (const Dialog& d : kDialogs) {
      Engine::GameObject* root = Open(d);
      ASSERT_NE(root, nullptr) << d.name;
      // The argument includes inactive children, so hidden pages are measured as well.
      for (auto* helper : root->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
        helper->Refresh();  // pages not yet shown have not been texted
        auto* t = helper->GetComponent<Engine::Text>();
        // A height of zero would pass every comparison below and make the test meaningless.
        ASSERT_GT(t->preferredHeight(), 0) << "texts are measured";
        // One line always shows whole, however tall its script's line is.
        bool oneLine = t->preferredWidth() <= Width(*t) && t->text.find('\n') == std::string::npos;
        // Half a unit allows for rounding: a box 40 high accepts a text of 40.5. A text of several
        // lines must meet this limit, while one that fits on a single line passes by its width.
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
    // Each name is put into the caption itself, so it is measured with the font and box that show
    // the chosen language.
    caption->text = option.text;
    EXPECT_LE(caption->preferredWidth(), Width(*caption)) << option.text;
  }
}

}  // namespace
}  // namespace AppDialogsTesting
