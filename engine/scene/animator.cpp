/*
 * Holds one state and its clip, moves the normalised time on in Update, and answers queries for
 * layer 0 from the same fields that Play replaces.
 */
#include "engine/scene/animator.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"

ENGINE_REGISTER(Engine::Animator, "Animator", Engine::Behaviour) { t.Field("speed", &Engine::Animator::speed); }

namespace Engine {

void Animator::Play(std::string state, std::shared_ptr<AnimationClip> clip, float normalizedTime) {
  state_ = std::move(state);
  clip_ = std::move(clip);
  normalizedTime_ = normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) return {};
  return {state_, normalizedTime_, clip_ ? clip_->length : 0, clip_ ? clip_->loop : true};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  if (layer != 0 || !clip_) return {};
  return {{clip_, 1}};
}

void Animator::Update() {
  if (!clip_ || clip_->length <= 0) return;
  normalizedTime_ += Time::deltaTime() * speed / clip_->length;
  // A looping clip counts on past 1, so 2.25 is a quarter into the third loop; a non-looping one
  // holds at 1.
  if (!clip_->loop && normalizedTime_ > 1) normalizedTime_ = 1;
}

}  // namespace Engine
