// How the result dialogs look: every keyed text fits its box in every language.
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"
#include "game/dialogs/result_dialogs_look_test_support.h"

namespace DialogTesting {
namespace {

using ZyPlugin::Localization::LanguageEnum;

// Languages form the outer loop and change while no result dialog is open, so each dialog is
// opened in the language it is measured in.
TEST_F(ResultLookTest, EveryKeyedTextFitsItsBoxInEveryLanguage) {
  BoardInPlay();
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    menu().ChangeLanguage(lang);
    for (const Shot& s : kShots) {
      Engine::GameObject* dialog = Open(s);
      ASSERT_NE(dialog, nullptr) << s.name;
      // The argument true includes inactive objects, so hidden texts are measured too.
      for (auto* helper : dialog->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
        auto* text = helper->GetComponent<Engine::Text>();
        auto* rect = dynamic_cast<Engine::RectTransform*>(text->transform());
        // One unit of slack absorbs rounding: in a box 40 high, a text of 41 passes and one of 42
        // fails.
        EXPECT_LE(text->preferredHeight(), rect->rect().height + 1)
            << s.name << " " << helper->Key << " in " << ZyPlugin::Localization::LanguageName(lang) << ": "
            << text->text;
      }
      // Without this the dialogs would pile up on the stack.
      Close();
    }
  }
}

}  // namespace
}  // namespace DialogTesting
