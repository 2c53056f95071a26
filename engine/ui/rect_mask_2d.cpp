/*
 * Turns the object's rect transform into a screen-aligned clip rect, worked out afresh on each
 * call: a rotated rect clips to the bounds of its corners.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

ENGINE_REGISTER(RectMask2D, "RectMask2D", Behaviour) {}

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect RectMask2D::clipRect() const {
  RectTransform* rt = rectTransform();
  return rt ? RectTransformUtility::WorldBounds(rt) : Rect();
}

void RectMask2D::Awake() { EnsureRectTransform(gameObject()); }

}  // namespace Engine
