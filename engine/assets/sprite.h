#pragma once
// Sprite: a rectangle of a texture, with the border that slicing keeps unstretched.
// Loaded by resource path: "Sprites/gezi" is Sprites/gezi.png with the optional sidecar
// Sprites/gezi.sprite.json {"border": [left, bottom, right, top]} in pixels. Its rect is the
// whole picture, its size read from the PNG header (the picture is decoded only when drawn).
//   std::shared_ptr<Sprite> s = ResourceLoaders::Load<Sprite>("Sprites/gezi");   // null when missing
//   auto qr = Sprite::Create(texture, {0, 0, 580, 580});
// Rects are in texture pixels with y from the texture's bottom edge, as UI geometry is y-up.
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace Engine {

class Sprite {
 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, Vector4 border = {});

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  // Left, bottom, right, top in pixels.
  Vector4 border() const { return border_; }
  // Relative to the rect (0..1).
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector4 border_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
};

// Loads "P.png" with its sidecar from a folder (no resource lookup); null with an error log
// for an unreadable picture or a sidecar that is not {"border": [4 numbers]}.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& pngPath, const std::string& name);

}  // namespace Engine
