#pragma once
// The value tweens screens use: a canvas group's opacity, an object's scale and local position.
// Each starts from the value it finds when it first steps and is running from the next frame;
// null for a null target.
//   Tweening::Fade(group, 0, 0.6f);
//   Tweening::Scale(transform, {1.2f, 1.2f, 0}, 0.8f)->OnComplete([] { ... });
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/tween/tween.h"

namespace Tweening {

TweenPtr Fade(Engine::CanvasGroup* group, float to, float duration);
TweenPtr Scale(Engine::Transform* transform, Engine::Vector3 to, float duration);
TweenPtr LocalMove(Engine::Transform* transform, Engine::Vector3 to, float duration);

}  // namespace Tweening
