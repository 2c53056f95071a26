/*
 * Runs tweens and sequences from a per-frame hook. Starting a tween puts it on a shared running
 * list; Tick adds the frame's time and calls MoveTo, which begins, advances and completes it. A
 * sequence is itself a tween whose Advance drives its adopted children, so those are marked nested
 * and Tick leaves them alone.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/player_loop.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"

namespace Tweening {

struct Runner {
  static std::vector<TweenPtr>& Running() {
    static std::vector<TweenPtr> running;
    return running;
  }

  static void Install() {
    // Function statics make both registrations happen once, on the first start. A reset empties
    // the list but leaves the hook in place.
    static Engine::Subscription hook = Engine::PlayerLoop::AddHook(Engine::Phase::Update, Tick);
    static const bool reset = (Engine::AddResetHandler([] { Running().clear(); }), true);
    (void)reset;
  }

  static void Start(const TweenPtr& tween) {
    Install();
    tween->bornFrame_ = Engine::Time::frameCount();
    Running().push_back(tween);
  }

  static int KillAll(const Engine::Object* target) {
    int n = 0;
    for (const TweenPtr& t : Running())
      if (target && t->target_ == target && !t->nested_ && t->IsActive()) {
        t->Kill();
        ++n;
      }
    return n;
  }

  static void Tick() {
    // Callbacks may start tweens and so grow the running list; the copy keeps the iteration valid
    // and the tweens alive.
    std::vector<TweenPtr> snapshot = Running();
    int64_t frame = Engine::Time::frameCount();
    for (const TweenPtr& t : snapshot) {
      // A tween made during this frame starts stepping with the next one.
      if (t->nested_ || !t->IsActive() || t->bornFrame_ == frame) continue;
      t->elapsed_ += t->unscaled_ ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
      t->MoveTo(t->elapsed_);
    }
    auto& running = Running();
    // Also drops tweens that a sequence adopted after they had been started on their own.
    running.erase(std::remove_if(running.begin(), running.end(), [](const TweenPtr& t) { return t->nested_ || !t->IsActive(); }),
                  running.end());
  }
};

Tween::Tween(double duration, const Engine::Object* target) : duration_(std::max(0.0, duration)), target_(target) {}

Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

void Tween::MoveTo(double time) {
  if (!IsActive()) return;
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  // Clamping makes the last step land exactly on the end: with a duration of 1, a time of 1.05
  // advances to 1 and then completes.
  Advance(std::min(time, duration_));
  // Advance can run callbacks that kill this tween, and a killed one must not report completion.
  if (killed_ || time < duration_) return;
  completed_ = true;
  if (onComplete_) Engine::Guard("tween completion", onComplete_);
}

void Sequence::Adopt(const TweenPtr& tween, double at) {
  tween->nested_ = true;
  steps_.push_back({at, tween, nullptr});
  // An inserted tween may end before or after the current end: 1 s inserted at 0.5 into a 1 s
  // sequence moves the end to 1.5, while at 0 it changes nothing.
  end_ = std::max(end_, at + tween->duration_);
  duration_ = end_;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (tween) Adopt(tween, end_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  end_ += std::max(0.0f, seconds);
  duration_ = end_;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // A callback takes no time, so a tween appended next starts at the same moment.
  steps_.push_back({end_, nullptr, std::move(fn)});
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
  if (tween) Adopt(tween, std::max(0.0f, at));
  return *this;
}

void Sequence::Advance(double time) {
  for (size_t i = 0; i < steps_.size() && IsActive(); ++i) {
    Step& s = steps_[i];
    // Skips rather than stops, because Insert can place an early step after later ones in the
    // list.
    if (s.at > time) continue;
    if (s.tween) {
      // Children run on their own clock: a step at 2 gets 0.5 when the sequence is at 2.5.
      s.tween->MoveTo(time - s.at);
    } else if (!s.fired) {
      s.fired = true;
      if (s.callback) Engine::Guard("sequence callback", s.callback);
    }
  }
}

SequencePtr NewSequence() {
  auto s = std::make_shared<Sequence>();
  // The sequence counts as running from here, but its first step waits for the next frame, which
  // leaves the rest of this one for adding steps.
  Detail::Start(s);
  return s;
}

int KillAll(const Engine::Object* target) { return Runner::KillAll(target); }

namespace Detail {

void Start(const TweenPtr& tween) { Runner::Start(tween); }

}  // namespace Detail

}  // namespace Tweening
