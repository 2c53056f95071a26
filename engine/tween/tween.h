#pragma once
// Tweens: values moved over time by the frame loop, and sequences of them.
//   auto fade = Tweening::Fade(group, 1, 0.2f);                  // starts with the next frame
//   fade->OnComplete([] { ... }).SetUnscaled();                  // real time, ignoring the time scale
//   auto s = Tweening::NewSequence();
//   s->Append(Tweening::Fade(group, 1, 0.2f)).AppendInterval(1.2f).AppendCallback([] { ... });
//   s->Insert(2, Tweening::Scale(t, {0, 0, 0}, 0.3f));           // at 2 s from the sequence's start
//   s->Kill();                                                   // stops now: no callbacks run
//   Tweening::KillAll(group);                                    // every running tween made on `group`
// Running tweens step once a frame after every Update. A tween takes its start value when it
// first steps (inside a sequence: when the sequence reaches it) and stops quietly once its
// target is destroyed. Callbacks run guarded: an exception is logged and the tween goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace Tweening {

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  float duration() const { return static_cast<float>(duration_); }
  // Runs once when the tween reaches its end; never when it is killed.
  Tween& OnComplete(std::function<void()> fn);
  // Steps with real (unscaled) frame time. A tween inside a sequence follows the sequence.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetEase(Ease ease);
  // Stops where it stands, without completing: no further steps, no completion callback.
  void Kill() { killed_ = true; }
  // Neither completed nor killed.
  bool IsActive() const { return !killed_ && !completed_; }
  bool IsComplete() const { return completed_; }

 protected:
  Tween(double duration, const Engine::Object* target);
  Ease ease() const { return ease_; }
  double duration_;

 private:
  friend class Sequence;
  friend struct Runner;
  // First step: start values are taken here.
  virtual void Begin() {}
  // Shows the state `time` seconds (0..duration) after the start.
  virtual void Advance(double time) = 0;
  virtual bool TargetAlive() const { return true; }
  // Moves to `time` seconds after the start; completes once the end is reached.
  void MoveTo(double time);

  const Engine::Object* target_;
  std::function<void()> onComplete_;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool begun_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool nested_ = false;  // stepped by its sequence, not by the frame loop
  int64_t bornFrame_ = 0;
  double elapsed_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

class Sequence : public Tween {
 public:
  // At the current end of the sequence; the tween leaves the frame loop and moves with the sequence.
  Sequence& Append(const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  // At `at` seconds from the sequence's start; the end moves out when it ends later.
  Sequence& Insert(float at, const TweenPtr& tween);

  Sequence() : Tween(0, nullptr) {}

 private:
  struct Step {
    double at;
    TweenPtr tween;
    std::function<void()> callback;
    bool fired = false;
  };
  void Advance(double time) override;
  void Adopt(const TweenPtr& tween, double at);

  std::vector<Step> steps_;
  double end_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

// An empty sequence, running from the next frame.
SequencePtr NewSequence();
// Kills every running tween made on `target` (tweens nested in a sequence go with their sequence).
int KillAll(const Engine::Object* target);

namespace Detail {
// Adds a new tween to the frame loop.
void Start(const TweenPtr& tween);
}  // namespace Detail

}  // namespace Tweening
