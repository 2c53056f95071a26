#pragma once
// Easing curves: progress 0..1 in, eased progress out (OutBack overshoots past 1 on the way).
namespace Tweening {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace Tweening
