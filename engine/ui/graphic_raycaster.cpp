/*
 * Turns a screen point into a list of hit graphics by walking the canvas draw batches backwards,
 * so that what is drawn last is reported first. The component passes itself as the filter to get
 * only its own canvas's hits; a null filter takes those of every enabled raycaster.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batches.h"
#include "engine/ui/graphic.h"

namespace Engine {

ENGINE_REGISTER(GraphicRaycaster, "GraphicRaycaster", Behaviour) {}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  Detail::RaycastCanvases(eventData.position, this, results);
}

namespace Detail {

void RaycastCanvases(Vector2 p, const GraphicRaycaster* only, std::vector<RaycastResult>& results) {
  std::vector<CanvasBatch> batches = CollectCanvasBatches();
  int index = 0;
  Canvas* lastCanvas = nullptr;  // items of one canvas come together: look its raycaster up once
  GraphicRaycaster* module = nullptr;
  for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
    for (int i = static_cast<int>(b->items.size()) - 1; i >= 0; --i) {
      const CanvasDrawItem& it = b->items[i];
      if (!it.graphic->raycastTarget || !it.blocksRaycasts || !it.canvas) continue;
      if (it.canvas != lastCanvas) {
        // Remembered even when no raycaster is found, so the canvas's remaining items are skipped
        // without another lookup.
        lastCanvas = it.canvas;
        module = it.canvas->GetComponent<GraphicRaycaster>();
      }
      if (!module || !module->isActiveAndEnabled() || (only && module != only)) continue;
      if (it.clipped && !it.clip.Contains(p)) continue;
      if (!it.graphic->Raycast(p)) continue;
      RaycastResult r;
      r.gameObject = it.graphic->gameObject();
      r.module = module;
      // The index counts hits over all batches, while depth is the place within one batch: hits on
      // items 4 and 1 of the first batch walked get index 0, depth 4 and index 1, depth 1.
      r.index = index++;
      r.depth = i;
      r.sortingLayer = b->canvas->sortingLayerID;
      r.sortingOrder = b->canvas->sortingOrder;
      r.screenPosition = p;
      results.push_back(r);
    }
  }
}

}  // namespace Detail
}  // namespace Engine
