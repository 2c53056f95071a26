/*
 * Runs a tween as a progress value between 0 and 1 that Update moves by the frame time, eases and
 * hands to Sample, where each subclass writes one part of the transform. Play sets only direction,
 * delay and the playing flag and leaves progress alone, so a reverse play starts from where the
 * object stands. Reaching the end in the direction of play stops the tween and runs the
 * notifications.
 */
#include "ui/effects/ui_tweener.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(Tweening::UITweener, "UITweener", Engine::Behaviour) {
  t.Field("duration", &Tweening::UITweener::duration);
  t.Field("delay", &Tweening::UITweener::delay);
  t.Field("ease", &Tweening::UITweener::ease);
  t.Field("ignoreTimeScale", &Tweening::UITweener::ignoreTimeScale);
  t.Method("ResetToBeginning", &Tweening::UITweener::ResetToBeginning);
  t.Method("PlayForward", &Tweening::UITweener::PlayForward);
  t.Method("PlayReverse", &Tweening::UITweener::PlayReverse);
}
ENGINE_REGISTER(Tweening::TweenPosition, "TweenPosition", Tweening::UITweener) {
  t.Field("from", &Tweening::TweenPosition::from).Field("to", &Tweening::TweenPosition::to);
}
ENGINE_REGISTER(Tweening::TweenRotation, "TweenRotation", Tweening::UITweener) {
  t.Field("from", &Tweening::TweenRotation::from).Field("to", &Tweening::TweenRotation::to);
}
ENGINE_REGISTER(Tweening::TweenScale, "TweenScale", Tweening::UITweener) {
  t.Field("from", &Tweening::TweenScale::from).Field("to", &Tweening::TweenScale::to);
}

namespace Tweening {
namespace {

// Not clamped, so an ease that overshoots carries through: 1.1 between 0 and 1 gives 1.1.
Engine::Vector3 Mix(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

void UITweener::ResetToBeginning() {
  playing_ = false;
  factor_ = 0;
  Sample(Evaluate(ease, 0));
}

void UITweener::Play(bool forward) {
  forward_ = forward;
  playing_ = true;
  waitLeft_ = delay;
  playFrame_ = Engine::Time::frameCount();
}

void UITweener::SetOnFinished(std::function<void()> fn) {
  onFinished_.clear();
  AddOnFinished(std::move(fn));
}

void UITweener::AddOnFinished(std::function<void()> fn) {
  if (fn) onFinished_.push_back(std::move(fn));
}

void UITweener::Update() {
  if (!playing_ || playFrame_ == Engine::Time::frameCount()) return;
  float dt = ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
  if (waitLeft_ > 0) {
    waitLeft_ -= dt;
    if (waitLeft_ > 0) return;
    // With 0.01 s left and a frame of 0.03 s, waitLeft_ is now -0.02, so 0.02 s go to the tween.
    dt = -waitLeft_;  // the part of this frame after the delay
    waitLeft_ = 0;
  }
  // A duration of zero or less covers the whole range in one step and avoids the division.
  float step = duration > 0 ? dt / duration : 1.0f;
  factor_ = Engine::Mathf::Clamp01(factor_ + (forward_ ? step : -step));
  Sample(Evaluate(ease, factor_));
  // The exact comparison works because clamping yields exactly 0 or 1 at the ends.
  if (factor_ == (forward_ ? 1.0f : 0.0f)) Finish();
}

void UITweener::Finish() {
  playing_ = false;
  // Runs over a copy, so a notification may replace the list or start a new play.
  auto notifications = onFinished_;
  for (const auto& fn : notifications) Engine::Guard("tweener finished on " + name(), fn);
}

void TweenPosition::Sample(float t) { transform()->SetLocalPosition(Mix(from, to, t)); }

// Mixes each angle as a plain number: 350 to 10 passes through 180, not through 0.
void TweenRotation::Sample(float t) { transform()->SetLocalEulerAngles(Mix(from, to, t)); }

void TweenScale::Sample(float t) { transform()->SetLocalScale(Mix(from, to, t)); }

}  // namespace Tweening
