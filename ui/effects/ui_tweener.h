#pragma once
// UI tweeners: components of a template that move their own object between two values.
//   {"type": "TweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.3, "ease": "OutBack"}
//   auto* t = go->GetComponent<Tweening::UITweener>();
//   t->ResetToBeginning(); t->PlayForward();     // from `from` to `to`
//   t->delay = 0; t->SetOnFinished([] { ... }); t->PlayReverse();   // back from where it stands
// A play waits `delay` seconds first, then runs over `duration` (real time unless
// `ignoreTimeScale` is off). Playing starts with the frame after the call. When it reaches its
// end (either way) it stops and runs its finished notifications, in order.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Tweening {

class UITweener : public Engine::Behaviour {
 public:
  float duration = 0.3f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = true;

  // Back to `from` (progress 0), stopped; the next play waits its delay again.
  void ResetToBeginning();
  void PlayForward() { Play(true); }
  // Toward `from`, from the progress it has now.
  void PlayReverse() { Play(false); }
  bool isPlaying() const { return playing_; }
  // Progress 0 (`from`) .. 1 (`to`), before easing.
  float factor() const { return factor_; }

  // Replaces every finished notification with `fn`.
  void SetOnFinished(std::function<void()> fn);
  void AddOnFinished(std::function<void()> fn);

 protected:
  // Shows eased progress `t` on the object.
  virtual void Sample(float t) = 0;
  void Update() override;

 private:
  void Play(bool forward);
  void Finish();

  float factor_ = 0;
  bool forward_ = true;
  bool playing_ = false;
  float waitLeft_ = 0;
  int64_t playFrame_ = -1;
  std::vector<std::function<void()>> onFinished_;
};

// Local position.
class TweenPosition : public UITweener {
 public:
  Engine::Vector3 from, to;

 protected:
  void Sample(float t) override;
};

// Local rotation, by Euler angles in degrees.
class TweenRotation : public UITweener {
 public:
  Engine::Vector3 from, to;

 protected:
  void Sample(float t) override;
};

// Local scale.
class TweenScale : public UITweener {
 public:
  Engine::Vector3 from = Engine::Vector3::one(), to = Engine::Vector3::one();

 protected:
  void Sample(float t) override;
};

}  // namespace Tweening
