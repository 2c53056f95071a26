/*
 * Exposes the texture and uv rect as registered fields, sizes the rect to the part shown, and
 * hashes what is drawn.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_REGISTER(RawImage, "RawImage", Graphic) {
  t.Field("texture", &RawImage::texture);
  t.Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture || !rt) return;
  // A 64 by 32 texture with a uv width of 0.5 gives 32 by 32.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

void RawImage::AddDrawnFields(FieldHash& h) const {
  Graphic::AddDrawnFields(h);
  h.Add(texture.get());
  // The pointer alone stays equal when the same texture's version moves on.
  if (texture) h.Add(texture->version());
  h.Add(uvRect);
}

}  // namespace Engine
