/*
 * Converts screen points into a rect's own plane and world corners into screen-aligned bounds. The
 * point tests go through WorldToLocalPoint, so a rotated or scaled rect is tested in its own
 * space, against its unrotated rect.
 */
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Engine {

// Solves the x-y part of the local-to-world map directly: a full inverse fails for a flat z scale.
bool RectTransformUtility::WorldToLocalPoint(const Transform* t, Vector3 world, Vector2& local) {
  if (!t) return false;
  Matrix4x4 m = t->localToWorldMatrix();
  Vector3 o = m.MultiplyPoint({0, 0, 0});
  Vector3 ax = m.MultiplyVector({1, 0, 0});
  Vector3 ay = m.MultiplyVector({0, 1, 0});
  float det = ax.x * ay.y - ay.x * ax.y;
  // The two axes are parallel or one has no length, so no single local point exists; `local` stays
  // unwritten.
  if (std::fabs(det) < 1e-12f) return false;
  float dx = world.x - o.x;
  float dy = world.y - o.y;
  // With a scale of 2 the determinant is 4, and a dx of 10 gives 10 * 2 / 4 = 5.
  local = {(dx * ay.y - ay.x * dy) / det, (ax.x * dy - ax.y * dx) / det};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& local) {
  return WorldToLocalPoint(rect, Vector3(screenPoint), local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
  Vector2 local;
  return rect && ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

Rect RectTransformUtility::WorldBounds(const RectTransform* rect) {
  Vector3 c[4];
  rect->GetWorldCorners(c);
  // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
  // The rect must not be null.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Engine
