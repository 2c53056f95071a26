/*
 * Creates labels with a Text and a TextHelper from JSON and checks the font and text they end up
 * with. A language switch is played by hand: set the language, change the dictionary where needed,
 * then raise OnLanguageChanged, because SetLanguage does not raise it.
 */
#include "foundation/localization/text_helper.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "engine/core/test_world.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/text_table.h"

namespace {

using Engine::Text;
using ZyLocalization::TextHelper;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;

// `helperFields` lands inside the helper's JSON object right after its type, so it must be empty
// or begin with a comma.
Engine::GameObject* Label(const char* helperFields) {
  auto doc = nlohmann::json::parse(R"({"name": "Label", "rect": {}, "components": [
      {"type": "Text", "text": "template"}, {"type": "TextHelper")" + std::string(helperFields) + "}]}");
  return Engine::Object::Instantiate(Engine::Template::Parse(doc, "Label.template.json"));
}

TEST(TextHelper, ShowsTheKeyedTextInTheLanguagesFontAndFollowsSwitches) {
  Engine::TestWorld world;
  // The dictionary and the language must be ready before the labels are made, since a helper reads
  // both as it awakes.
  ZyPlugin::Localization::MergeTextTable("T", R"({"k":"one$$$two"})", LocalizedDict::Ins().Dict);
  Localization::SetLanguage(LanguageEnum::zht);
  auto* keyed = Label(R"(, "Key": "k")");
  auto* plain = Label("");
  Text* text = keyed->GetComponent<Text>();
  ASSERT_TRUE(text->font);
  EXPECT_EQ(text->font->name(), "Fonts/FZCYJT_TC");
  EXPECT_EQ(text->text, "one\r\ntwo");
  // Without a Key the text is left alone, but the font is still set.
  EXPECT_EQ(plain->GetComponent<Text>()->text, "template");
  EXPECT_EQ(plain->GetComponent<Text>()->font->name(), "Fonts/FZCYJT_TC");

  Localization::SetLanguage(LanguageEnum::ar);
  // Plays the part of loading another language's table.
  LocalizedDict::Ins().Dict["k"] = "three";
  Localization::OnLanguageChanged.Invoke();
  EXPECT_EQ(text->font->name(), "Fonts/Other");
  EXPECT_EQ(text->text, "three");
  Localization::SetLanguage(LanguageEnum::zh);
  Localization::OnLanguageChanged.Invoke();
  EXPECT_EQ(text->font->name(), "Fonts/FZCYJT");

  // A destroyed helper is no longer refreshed.
  Engine::Object::Destroy(plain);
  world.Step();
  // Both labels had subscribed; after the destroy and the step only the keyed one is left.
  EXPECT_EQ(Localization::OnLanguageChanged.Count(), 1u);
}

TEST(TextHelper, OwnFontNamesAndDebugAids) {
  Engine::TestWorld world;
  Localization::SetLanguage(LanguageEnum::zh);
  auto* label = Label(R"(, "Font_Chinese": "Other", "OriginStringValue": "origin")");
  TextHelper* helper = label->GetComponent<TextHelper>();
  Text* text = label->GetComponent<Text>();
  EXPECT_EQ(text->font->name(), "Fonts/Other");
  // The text still reads "template", and DebugRecover writes only into a blank one.
  helper->DebugRecover();
  EXPECT_EQ(text->text, "template");
  helper->DebugClean();
  EXPECT_FALSE(text->font);
  helper->DebugRecover();
  EXPECT_EQ(text->text, "origin");
  // A missing font keeps the one the text has.
  helper->Refresh();
  // The refresh above has put "Fonts/Other" back after DebugClean, so there is a font to keep when
  // "Fonts/Missing" cannot be loaded.
  helper->Font_Chinese = "Missing";
  helper->Refresh();
  ASSERT_TRUE(text->font);
  EXPECT_EQ(text->font->name(), "Fonts/Other");
}

}  // namespace
