/*
 * Loads fonts and sprites by path through LResources and puts them on a text or image when the
 * component wakes. Both ReAssign methods use the widget named by the field, or else the one on the
 * same object, and can be called again to reload. ImageSpriteReassign does so itself on a language
 * change, for one atlas only, while TextFontFix passes a font on to the active texts below it.
 */
#include "ui/presentation/lang_reassign.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localization.h"
#include "ui/presentation/atlas.h"

using ZyPlugin::Localization::LResources;

// The quoted names are the keys that templates use, so renaming one breaks the templates that set
// it.
ENGINE_REGISTER(ZyPlugin::UI::TextFontReassign, "TextFontReassign", Engine::Behaviour) {
  t.Field("fontPath", &ZyPlugin::UI::TextFontReassign::fontPath);
  t.Field("text", &ZyPlugin::UI::TextFontReassign::text);
}
ENGINE_REGISTER(ZyPlugin::UI::ImageSpriteReassign, "ImageSpriteReassign", Engine::Behaviour) {
  t.Field("atlasPath", &ZyPlugin::UI::ImageSpriteReassign::atlasPath);
  t.Field("spriteName", &ZyPlugin::UI::ImageSpriteReassign::spriteName);
  t.Field("autoResize", &ZyPlugin::UI::ImageSpriteReassign::autoResize);
  t.Field("image", &ZyPlugin::UI::ImageSpriteReassign::image);
}
ENGINE_REGISTER(ZyPlugin::UI::TextFontFix, "TextFontFix", Engine::Behaviour) {}

namespace ZyPlugin::UI {

void TextFontReassign::ReAssign() {
  Engine::Text* t = text ? text.get() : GetComponent<Engine::Text>();
  if (!t) return;
  // The result is assigned even when it is null, so a path that loads nothing clears the font the
  // text had.
  t->font = onFontReq ? onFontReq(fontPath) : LResources::Load<Engine::Font>(fontPath);
}

// Runs are drawn from the faces at their size: a text holds no glyph geometry to rebuild.
void TextFontReassign::UpdateFont(const std::shared_ptr<Engine::Font>&) {}

void ImageSpriteReassign::Awake() {
  ReAssign();
  // Pictures of words: only these change with the language.
  if (atlasPath == "TextTexture") Listen(Localization::Localization::OnLanguageChanged, [this] { ReAssign(); });
}

// With an empty atlasPath, spriteName is itself a resource path, such as "Icons/moon"; otherwise
// it is looked up inside the atlas. A missing atlas or name leaves `sprite` null, and that null
// replaces the old picture.
void ImageSpriteReassign::ReAssign() {
  Engine::Image* img = image ? image.get() : GetComponent<Engine::Image>();
  if (!img) return;
  std::shared_ptr<Engine::Sprite> sprite;
  if (atlasPath.empty()) {
    sprite = LResources::Load<Engine::Sprite>(spriteName);
  } else if (auto atlas = LResources::Load<Atlas>(atlasPath)) {
    sprite = atlas->GetSprite(spriteName);
  }
  img->sprite = sprite;
  // Comes after the assignment, since the native size is that of the new sprite.
  if (autoResize) img->SetNativeSize();
}

void TextFontFix::OnTextureRebuilt(const std::shared_ptr<Engine::Font>& font) {
  for (TextFontReassign* r : GetComponentsInChildren<TextFontReassign>())
    if (r->isActiveAndEnabled()) r->UpdateFont(font);
}

}  // namespace ZyPlugin::UI
