/*
 * Builds the tweens that move one value of a component, and hands them to the frame loop. A single
 * template holds the target, the end value and a getter and setter pair; each public function only
 * supplies that pair for its property. The start value is read when the tween begins, and later
 * steps write a mix of start and end.
 */
#include "engine/tween/tweens.h"

#include <functional>

#include "engine/core/ref.h"

namespace Tweening {
namespace {

// `t` is not clamped: from 0 to 10, a progress of 1.1 gives 11, which lets overshooting eases
// work.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Engine::Vector3 Mix(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

// A value of a component moved from where it stands to `to`; eased progress may overshoot.
template <class V, class C>
class ValueTween : public Tween {
 public:
  ValueTween(C* target, V to, float duration, V (*get)(const C&), void (*set)(C&, V))
      : Tween(duration, target), target_(target), to_(to), get_(get), set_(set) {}

 private:
  void Begin() override { from_ = get_(*target_); }
  void Advance(double time) override {
    // A zero duration counts as finished, which avoids dividing by zero and lands on the end
    // value.
    float t = duration_ > 0 ? static_cast<float>(time / duration_) : 1.0f;
    set_(*target_, Mix(from_, to_, Evaluate(ease(), t)));
  }
  bool TargetAlive() const override { return static_cast<bool>(target_); }

  // Separate from the base class's private pointer of the same name: this reference tests false
  // once the component is destroyed.
  Engine::Ref<C> target_;
  V from_{}, to_;
  // Plain function pointers, so only lambdas without captures fit here.
  V (*get_)(const C&);
  void (*set_)(C&, V);
};

template <class V, class C>
TweenPtr Make(C* target, V to, float duration, V (*get)(const C&), void (*set)(C&, V)) {
  // Nothing is started for a null target, so a caller that chains on the result must know its
  // target exists.
  if (!target) return nullptr;
  auto t = std::make_shared<ValueTween<V, C>>(target, to, duration, get, set);
  Detail::Start(t);
  return t;
}

}  // namespace

TweenPtr Fade(Engine::CanvasGroup* group, float to, float duration) {
  // The template arguments are spelled out because a lambda converts to a function pointer only
  // when the parameter type is already known.
  return Make<float, Engine::CanvasGroup>(
      group, to, duration, [](const Engine::CanvasGroup& g) { return g.alpha; },
      [](Engine::CanvasGroup& g, float v) { g.alpha = v; });
}

TweenPtr Scale(Engine::Transform* transform, Engine::Vector3 to, float duration) {
  return Make<Engine::Vector3, Engine::Transform>(
      transform, to, duration, [](const Engine::Transform& t) { return t.localScale(); },
      [](Engine::Transform& t, Engine::Vector3 v) { t.SetLocalScale(v); });
}

TweenPtr LocalMove(Engine::Transform* transform, Engine::Vector3 to, float duration) {
  return Make<Engine::Vector3, Engine::Transform>(
      transform, to, duration, [](const Engine::Transform& t) { return t.localPosition(); },
      [](Engine::Transform& t, Engine::Vector3 v) { t.SetLocalPosition(v); });
}

}  // namespace Tweening
