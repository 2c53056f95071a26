#pragma once
// CanvasScaler: the scale factor of a root canvas on its object.
//   ScaleWithScreenSize: the canvas is laid out for `referenceResolution`; the screen scales it
//   by its width (matchWidthOrHeight 0), its height (1) or a blend in between (in log space),
//   or so that it fits inside (Expand) or covers (Shrink) the screen.
//   ConstantPixelSize: `scaleFactor` as it stands.
//   auto* s = canvas->gameObject()->AddComponent<CanvasScaler>();
//   s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
//   s->referenceResolution = {1080, 1920}; s->matchWidthOrHeight = 1;
// The canvas applies it whenever it fits the screen; changes made by code apply on the next Update.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  float ComputeScaleFactor(Vector2 screenSize) const;

 protected:
  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }
  void OnDisable() override;

 private:
  void Handle();
};

}  // namespace Engine
