#pragma once
// Animator: layer 0 plays one state with one clip; its normalised time (loops completed plus the
// progress of the current loop) moves with scaled game time. Tests set the state and time.
//   anim->Play("Idle", clip);  anim->SetNormalizedTime(0.85f);
//   anim->GetCurrentAnimatorStateInfo(0).normalizedTime
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = true;
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  bool loop = true;
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  float weight = 1;
};

class Animator : public Behaviour {
 public:
  float speed = 1;

  void Play(std::string state, std::shared_ptr<AnimationClip> clip, float normalizedTime = 0);
  void SetNormalizedTime(float t) { normalizedTime_ = t; }
  // Layer 0 only; other layers are empty.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

 protected:
  void Update() override;

 private:
  std::string state_;
  std::shared_ptr<AnimationClip> clip_;
  float normalizedTime_ = 0;
};

}  // namespace Engine
