/*
 * Registers the names of the easing curves and evaluates them without clamping the input.
 */
#include "engine/tween/ease.h"

#include "engine/core/registry.h"

namespace Tweening {

[[maybe_unused]] static const bool kEaseNames = Engine::RegisterEnum<Ease>(
    {{"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad}, {"OutBack", Ease::OutBack}});

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Both branches give 0.5 at t = 0.5, so the halves join without a jump.
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      // At t = 0.5, u is -0.5 and the result is about 1.09, already past the end value.
      return 1 + u * u * ((s + 1) * u + s);
    }
  }
  return t;
}

}  // namespace Tweening
