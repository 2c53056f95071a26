#pragma once
// Canvas: the root of a drawn UI tree, drawn over the screen (screen-space overlay).
// A root canvas covers the screen: its rect is the screen size divided by its scale factor
// (the CanvasScaler's), its world space is screen pixels. A canvas under another one draws
// inside it, unless it has `overrideSorting`: then it is sorted on its own.
//   Canvases that sort on their own are drawn by sorting layer, then `sortingOrder` (higher
//   over lower), then hierarchy order; the pointer meets them in the opposite order.
//   canvas->overrideSorting = true; canvas->sortingOrder = 20;
// There is no table of named sorting layers: `sortingLayerID` is the layer's place (0 "Default").
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/drawn_fields.h"

namespace Engine {

class RectTransform;

class Canvas : public Behaviour {
 public:
  bool overrideSorting = false;
  int sortingOrder = 0;
  int sortingLayerID = 0;

  RectTransform* rectTransform() const;
  // No active, enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Sorted on its own: a root canvas or one with overrideSorting.
  bool sortsItself() const { return overrideSorting || isRootCanvas(); }
  float scaleFactor() const { return scaleFactor_; }
  // Root canvases only (the scaler sets it); re-sizes the canvas at once.
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const;

  // Active, enabled canvases that sort on their own, in drawing order (bottom first).
  static std::vector<Canvas*> SortedCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  // A root canvas sits on the screen.
  void FitScreen();

  float scaleFactor_ = 1;
  static void AddSorting(const void* self, FieldHash& h) {
    auto* c = static_cast<const Canvas*>(self);
    h.Add(c->overrideSorting), h.Add(c->sortingOrder), h.Add(c->sortingLayerID);
  }
  WatchedFields watch_{this, AddSorting};
  WatchedFields hitWatch_{this, AddSorting, FieldUse::Raycasts};
  WatchedFields batchWatch_{this, AddSorting, FieldUse::Batching};
};

}  // namespace Engine
