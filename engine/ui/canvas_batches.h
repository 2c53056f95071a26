#pragma once
// What the canvases draw this frame, in drawing order: the renderer draws it front to back
// of the list, the raycast walks it backwards. Pointers are valid until the hierarchy changes;
// collect again each frame (cheap while the tree, the placements and the groups stay as they were:
// the last walk's answer is handed out again).
//   for (const CanvasBatch& b : CollectCanvasBatches())
//     for (const CanvasDrawItem& it : b.items) Draw(it.graphic, it.color(), it.clipped ? &it.clip : nullptr);
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class Graphic;

struct CanvasDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;    // the nearest canvas: its raycaster is the one that hits the graphic
  float alpha = 1;             // the canvas groups' alpha
  bool blocksRaycasts = true;  // every canvas group above lets the pointer hit
  bool clipped = false;        // under a RectMask2D: only `clip` (screen pixels) shows
  Rect clip;

  // The graphic's colour and tint with the groups' alpha.
  Color color() const;
};

struct CanvasBatch {
  Canvas* canvas = nullptr;  // a canvas that sorts on its own
  std::vector<CanvasDrawItem> items;
};

// Enabled graphics on active objects, grouped by the canvases that sort on their own, in order;
// graphics wholly outside their masks are left out.
std::vector<CanvasBatch> CollectCanvasBatches();

}  // namespace Engine
