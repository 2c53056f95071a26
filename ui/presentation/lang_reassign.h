#pragma once
// Template components that name a font or sprite by resource path, so each language can bring
// its own (the language's folder first, then "en/", then the plain path):
//   ZyPlugin::UI::TextFontReassign    sets its text's font from fontPath when created
//   ZyPlugin::UI::ImageSpriteReassign sets its image's sprite from atlasPath + spriteName (or
//                                     spriteName as a path) when created; images of the atlas
//                                     "TextTexture" (pictures of words) follow language switches
//   ZyPlugin::UI::TextFontFix         refreshes the TextFontReassign texts below it when a font's
//                                     glyph texture was rebuilt
// Texts draw each run straight from the font's faces, so no glyph texture is ever rebuilt and
// the refresh has nothing to do; the handler is there for templates that name it.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/font.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace ZyPlugin::UI {

class TextFontReassign : public Engine::Behaviour {
 public:
  std::string fontPath;
  Engine::Ref<Engine::Text> text;
  // When set, fonts come from here instead of the loader.
  static inline std::function<std::shared_ptr<Engine::Font>(const std::string& path)> onFontReq;

  void ReAssign();
  // The font-texture-changed refresh of a text that uses `font`.
  void UpdateFont(const std::shared_ptr<Engine::Font>& font);

 protected:
  void Awake() override { ReAssign(); }
};

class ImageSpriteReassign : public Engine::Behaviour {
 public:
  std::string atlasPath;
  std::string spriteName;
  bool autoResize = false;
  Engine::Ref<Engine::Image> image;

  void ReAssign();

 protected:
  void Awake() override;
};

class TextFontFix : public Engine::Behaviour {
 public:
  void OnTextureRebuilt(const std::shared_ptr<Engine::Font>& font);
};

}  // namespace ZyPlugin::UI
