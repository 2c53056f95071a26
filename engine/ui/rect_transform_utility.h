#pragma once
// Screen-point tests against rect transforms. The UI's world space is screen pixels (a root
// canvas sits on the screen), so these need no camera. They use the plane of the rect only,
// so a z scale of 0 changes nothing.
#include "engine/core/math.h"

namespace Engine {

class RectTransform;
class Transform;

class RectTransformUtility {
 public:
  // The point in the rect's own space; false when the rect is squashed flat (zero x or y scale).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
  // The same for any transform's x-y plane.
  static bool WorldToLocalPoint(const Transform* t, Vector3 world, Vector2& local);
  // The screen-aligned bounds of the rect's world corners.
  static Rect WorldBounds(const RectTransform* rect);
};

}  // namespace Engine
