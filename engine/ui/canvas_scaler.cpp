/*
 * Computes a canvas's scale factor from the screen size and passes it on to the canvas. This
 * happens on enabling and on every Update, so changed fields need no notification; the canvas
 * itself ignores a factor it already has.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace Engine {

// Runs during static initialization; the second enum is registered only if the first registration
// returns true.
[[maybe_unused]] static const bool kScalerEnums =
    RegisterEnum<CanvasScaler::ScaleMode>({{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                           {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}) &&
    RegisterEnum<CanvasScaler::ScreenMatchMode>({{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                                 {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                                 {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});

ENGINE_REGISTER(CanvasScaler, "CanvasScaler", Behaviour) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
  t.Field("scaleFactor", &CanvasScaler::scaleFactor);
  t.Field("referenceResolution", &CanvasScaler::referenceResolution);
  t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Guards the divisions below against an unusable reference size.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float sx = screen.x / referenceResolution.x;
  float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    default: {
      float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Blending logarithms treats doubling and halving as equal opposites: with factors 2 and 0.5
      // and a match of 0.5 the result is 1, where a plain average would give 1.25.
      return std::pow(2.0f, std::log2(sx) * (1 - match) + std::log2(sy) * match);
    }
  }
}

void CanvasScaler::Handle() {
  // Nested canvases are skipped, as their size does not come from the screen.
  if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    canvas->SetScaleFactor(ComputeScaleFactor({float(Screen::width()), float(Screen::height())}));
}

void CanvasScaler::OnDisable() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

}  // namespace Engine
