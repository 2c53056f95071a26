#pragma once
// ScreenFit: on the main canvas, fits the game area between two aspect-ratio limits. Screens
// taller than `Tall` get a bar at the top and the bottom, screens wider than `Wide` one at each
// side; in between the game area is the whole screen. The optional safe-area panel is placed on
// the device's safe area clipped to the game area, and scaled down where that is smaller than
// the design size (the canvas scaler's reference resolution), so that it always holds it.
//   auto* fit = canvasObject->AddComponent<UI::ScreenFit>();
//   fit->Canvas = canvas; fit->GameArea = area; fit->SafeArea = safe;    // both centred on it
//   fit->LeftEdge = ...; fit->RightEdge = ...; fit->TopEdge = ...; fit->BottomEdge = ...;
// It fits on the first frame that Check() passes, then on every change of the screen's size;
// each fit re-places every active FullScreen panel. Numbers are single floats, computed in the
// order written in Resize(), so ceilings land where the device's would.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace UI {

class ScreenFit : public Engine::Behaviour {
 public:
  // Its scaler's reference resolution is the design size.
  Engine::Ref<Engine::Canvas> Canvas;
  // Width x height of the tallest and of the widest supported ratio.
  Engine::Vector2 Tall{1125, 2436};
  Engine::Vector2 Wide{3, 4};
  // False stretches the safe area down to the screen's bottom edge.
  bool BottomMargin = true;
  Engine::Ref<Engine::RectTransform> GameArea;
  Engine::Ref<Engine::RectTransform> SafeArea;  // may be missing
  Engine::Ref<Engine::RectTransform> LeftEdge;
  Engine::Ref<Engine::RectTransform> RightEdge;
  Engine::Ref<Engine::RectTransform> TopEdge;
  Engine::Ref<Engine::RectTransform> BottomEdge;
  // The screen size in pixels last fitted.
  Engine::Vector2 lastSize;
  bool fited = false;

  // The live instance, or null.
  static ScreenFit* Ins();
  // The screen's size in pixels.
  static Engine::Vector2 GetMainGameViewSize();
  // Whether a fit can be done now: every reference but SafeArea set, the limits in order (else
  // an error log, every call) and a safe area the device has measured.
  bool Check();
  void Resize();
  // The device's safe area in canvas units (origin at the screen's centre), clipped to
  // `gameRect`; the empty rect when they do not overlap.
  Engine::Rect GetSafeAreaRect(float scale, Engine::Rect gameRect);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;
  void OnDestroy() override;

 private:
  void PlaceSafeArea(float scale, Engine::Vector2 design);

  bool dimensionCheckDue_ = false;
};

}  // namespace UI
