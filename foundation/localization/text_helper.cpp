/*
 * Puts a localized text and the font for the current language on the UI text of the same object.
 * Awake does so once and subscribes to the language event, which repeats it. Refresh reads the
 * language and the dictionary at that moment, so both must be up to date before the event is
 * raised.
 */
#include "foundation/localization/text_helper.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_util.h"

namespace ZyLocalization {

using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;

ENGINE_REGISTER(TextHelper, "TextHelper", Engine::Behaviour) {
  t.Field("Key", &TextHelper::Key);
  t.Field("Font_Chinese", &TextHelper::Font_Chinese);
  t.Field("Font_ChineseTraditional", &TextHelper::Font_ChineseTraditional);
  t.Field("Font_Other", &TextHelper::Font_Other);
  t.Field("OriginStringValue", &TextHelper::OriginStringValue);
}

void TextHelper::Awake() {
  Refresh();
  // Listen ties the subscription to this component, so the captured `this` is not called after its
  // destruction.
  Listen(Localization::OnLanguageChanged, [this] { Refresh(); });
}

std::string TextHelper::FontPath() const {
  LanguageEnum lang = Localization::Language();
  if (lang == LanguageEnum::zh) return Font_Chinese;
  return lang == LanguageEnum::zht ? Font_ChineseTraditional : Font_Other;
}

void TextHelper::Refresh() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return;
  // Fonts sit outside the language folders.
  if (auto font = Engine::Resources::Load<Engine::Font>("Fonts/" + FontPath())) text->font = font;
  // A key without a text shows up as the key itself.
  if (!Key.empty()) text->text = LocalizedUtil::ToLocalized(Key);
}

void TextHelper::DebugClean() {
  if (auto* text = GetComponent<Engine::Text>()) {
    text->font = nullptr;
    text->text.clear();
  }
}

void TextHelper::DebugRecover() {
  auto* text = GetComponent<Engine::Text>();
  // Fills only a blank text, so one already on display is not overwritten.
  if (text && text->text.empty()) text->text = OriginStringValue;
}

}  // namespace ZyLocalization
