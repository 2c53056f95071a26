/*
 * Registers the image's fields, sizes its rect to the sprite and extends the graphic's field hash
 * with everything that shapes the sprite's picture. Sizing and hashing both use the active sprite,
 * so an override counts in place of the normal one.
 */
#include "engine/ui/image.h"

#include "engine/core/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

[[maybe_unused]] static const bool kImageEnums =
    RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
                               {"Filled", Image::Type::Filled}}) &&
    RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                     {"Vertical", Image::FillMethod::Vertical},
                                     {"Radial90", Image::FillMethod::Radial90},
                                     {"Radial180", Image::FillMethod::Radial180},
                                     {"Radial360", Image::FillMethod::Radial360}});

ENGINE_REGISTER(Image, "Image", Graphic) {
  t.Field("sprite", &Image::sprite);
  t.Field("imageType", &Image::type);  // "type" names the component in templates
  t.Field("preserveAspect", &Image::preserveAspect);
  t.Field("fillCenter", &Image::fillCenter);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  // Goes through the setter, so a value set by name is clamped to 0..1 too.
  t.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  Canvas* c = canvas();
  float ppu = c ? c->referencePixelsPerUnit() : 100;
  // With 100 reference pixels per unit and a sprite at 50, the scale is 2 and a 64x32 sprite
  // becomes 128x64. A sprite value of zero or less keeps scale 1.
  float scale = s->pixelsPerUnit() > 0 ? ppu / s->pixelsPerUnit() : 1;
  // The anchors must meet for the size delta alone to give the rect's size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(s->rect().size() * scale);
}

void Image::AddDrawnFields(FieldHash& h) const {
  Graphic::AddDrawnFields(h);
  const std::shared_ptr<Sprite>& s = activeSprite();
  h.Add(s.get());
  // The version changes the hash when the texture changes under the same sprite pointer.
  if (s && s->texture()) h.Add(s->texture()->version());
  h.Add(type);
  h.Add(preserveAspect);
  h.Add(fillCenter);
  h.Add(fillMethod);
  h.Add(fillOrigin);
  h.Add(fillClockwise);
  h.Add(fillAmount_);
}

}  // namespace Engine
