#pragma once
// Image: a sprite drawn over the rect.
//   Simple   the whole sprite stretched over the rect (`preserveAspect` keeps its shape)
//   Sliced   nine pieces: the sprite's border keeps its size, the rest stretches
//   Filled   a part of the sprite: `fillAmount` (0..1) of it from `fillOrigin`, horizontally,
//            vertically or as a sweep around a corner, an edge's middle or the centre (Radial90,
//            Radial180, Radial360; clockwise unless `fillClockwise` is false)
//   img->sprite = ResourceLoaders::Load<Sprite>("Sprites/gezi");
//   img->type = Image::Type::Filled; img->fillMethod = Image::FillMethod::Radial360; img->SetFillAmount(0.25f);
// Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 BottomLeft 0,
// TopLeft 1, TopRight 2, BottomRight 3; radial 180 Bottom 0, Left 1, Top 2, Right 3; radial 360
// Bottom 0, Right 1, Top 2, Left 3. An image without a sprite draws its colour over the rect.
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<Sprite> sprite;
  // Drawn instead of `sprite` while set (the sprite-swap transition of selectables).
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // The sprite's size in pixels (at the canvas's reference pixels per unit); anchors meet.
  void SetNativeSize() override;

 protected:
  void AddDrawnFields(FieldHash& h) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace Engine
