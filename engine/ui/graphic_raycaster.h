#pragma once
// GraphicRaycaster: lets the pointer hit the graphics of the canvas on its object (graphics
// under a nested canvas need that canvas's own raycaster). A graphic is hit where the point
// lies in its rect, when it is a raycast target, every canvas group above lets raycasts
// through and every RectMask2D above contains the point.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
 public:
  Canvas* canvas() const;
  // Appends this canvas's hits at the pointer's position, topmost first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

namespace Detail {
// Every raycaster's hits at `screenPoint`, topmost first; only `only`'s when it is given.
void RaycastCanvases(Vector2 screenPoint, const GraphicRaycaster* only, std::vector<RaycastResult>& results);
}  // namespace Detail

}  // namespace Engine
