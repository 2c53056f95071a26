// Routine scheduler. A started routine is a RoutineState: its coroutine frames, what it waits
// for, and its owner. States are kept in start order and stepped in that order each frame.
#include <algorithm>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/registry.h"
#include "engine/core/routines.h"
#include "engine/core/time.h"

namespace Engine {
namespace Detail {

// List() holds the owning pointers; Coroutine handles and the `other` field are weak, so a pruned
// state simply reads as finished. Promises point back here with a raw pointer, which is why the
// frames are destroyed in Finish, while the state still exists.
struct RoutineState {
  enum class Wait { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, Operation, Other };
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost frame to resume
  Behaviour* owner = nullptr;
  std::weak_ptr<LifeToken> ownerLife;
  std::string invoke;  // method name of an Invoke routine

  Wait wait = Wait::None;
  int64_t frame = 0;   // frame of the wait; most waits resume in a later frame
  int64_t epoch = 0;   // end-of-frame phase count when WaitForEndOfFrame was awaited
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> op;
  std::weak_ptr<RoutineState> other;

  // True while the routine's body is on the call stack. Its frame must not be destroyed then, so a
  // stop only sets stopRequested and Resume finishes the job.
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

namespace {

std::vector<std::shared_ptr<RoutineState>>& List() {
  static std::vector<std::shared_ptr<RoutineState>> list;
  return list;
}
int64_t g_endOfFrameEpoch = 0;

// Ends a routine once, however often it is called. The flag is set and root is taken out before
// the frame is destroyed, because destructors of the routine's locals run there and may call back
// into the scheduler. The entry stays in the list until Prune.
void Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  // The owner pointer may dangle, so the life token is asked before the count is touched.
  if (s.owner && !s.ownerLife.expired() && s.ownerLife.lock()->alive) --Routines::Count(s.owner);
  Routine::Handle root = std::exchange(s.root, {});
  s.predicate = nullptr;
  s.op.reset();
  if (root) root.destroy();
}

std::string Describe(const RoutineState& s) {
  auto life = s.ownerLife.lock();
  std::string owner = life && life->alive ? s.owner->ToString() : "a destroyed component";
  return s.invoke.empty() ? "routine of " + owner : "Invoke(\"" + s.invoke + "\") of " + owner;
}

// The caller must hold its own shared_ptr: the body may start other routines, and growing the list
// moves its elements.
void Resume(const std::shared_ptr<RoutineState>& keep) {
  RoutineState& s = *keep;
  s.running = true;
  // Cleared before resuming, because the body records its next wait through Mark before it
  // suspends again.
  s.wait = RoutineState::Wait::None;
  s.leaf.resume();
  s.running = false;
  // Only an error that reaches the outermost routine is logged here; a nested one is first
  // rethrown in its parent, which may catch it.
  if (s.root && s.root.done()) {
    if (auto e = s.root.promise().error) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        Debug::LogException(Describe(s) + ": " + ex.what());
      } catch (...) {
        Debug::LogException(Describe(s) + ": unknown exception");
      }
    }
    Finish(s);
  } else if (s.stopRequested) {
    Finish(s);
  }
}

bool OwnerAlive(const RoutineState& s) {
  auto life = s.ownerLife.lock();
  return life && life->alive;
}

// Decides whether a wait is over in the normal step. Timed waits also need a later frame:
// WaitForSeconds{0} awaited in frame 10 resumes in frame 11 at the earliest. The 1e-6 margin
// accepts a clock that rounding left just short of the target.
bool Ready(RoutineState& s) {
  using W = RoutineState::Wait;
  int64_t now = Time::frameCount();
  switch (s.wait) {
    case W::None: return false;
    case W::NextFrame: return now > s.frame;
    // Left to RunEndOfFrame, the only place that resumes this kind of wait.
    case W::EndOfFrame: return false;
    case W::Seconds: return now > s.frame && Time::timeAsDouble() + 1e-6 >= s.until;
    case W::Realtime: return now > s.frame && Time::realtimeSinceStartupAsDouble() + 1e-6 >= s.until;
    // Operations and other routines have no frame check, so a waiter can go on in the same step in
    // which the awaited routine finished, if it stands later in the list.
    case W::Operation: return s.op->isDone();
    case W::Other: {
      auto o = s.other.lock();
      return !o || o->finished;
    }
    case W::Until: {
      if (now <= s.frame) return false;
      bool ok = false;
      // A predicate that throws ends its routine instead of being tried again every frame.
      if (!GuardWith([&] { return Describe(s) + " WaitUntil"; }, [&] { ok = s.predicate(); })) {
        Finish(s);
        return false;
      }
      return ok;
    }
  }
  return false;
}

void Prune() {
  std::erase_if(List(), [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

}  // namespace

int& Routines::Count(Behaviour* b) { return b->routineCount_; }

// Runs the routine up to its first wait before returning, so the handle returned may already be
// finished. An inactive object gets an error log and an empty handle.
Coroutine Routines::Start(Behaviour* owner, Routine routine, std::string invoke) {
  GameObject* go = owner->gameObject();
  if (!go->activeInHierarchy()) {
    Debug::LogError((invoke.empty() ? std::string("Coroutine") : "Invoke(\"" + invoke + "\")") +
                    " couldn't be started because the game object '" + go->name() + "' is inactive");
    return {};
  }
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto s = std::make_shared<RoutineState>();
  s->root = h;
  s->leaf = h;
  s->owner = owner;
  s->ownerLife = owner->lifeToken();
  s->invoke = std::move(invoke);
  h.promise().state = s.get();
  ++owner->routineCount_;
  // Listed and counted before the first Resume, so that a body which stops its owner's routines at
  // once is found and marked too.
  List().push_back(s);
  Resume(s);
  return Coroutine(s);
}

void Routines::Stop(const Coroutine& c) {
  auto s = c.state_.lock();
  if (!s || s->finished) return;
  if (s->running) s->stopRequested = true;
  else Finish(*s);
}

void Routines::StopAll(Behaviour* owner, Kind kind, const std::string* invoke) {
  // Works on a copy, since destroying frames can run code that changes the list. A null `invoke`
  // matches every method name.
  auto list = List();
  for (auto& s : list) {
    if (s->owner != owner || s->finished) continue;
    bool isInvoke = !s->invoke.empty();
    if (kind == Kind::Coroutines && isInvoke) continue;
    if (kind == Kind::Invokes && (!isInvoke || (invoke && s->invoke != *invoke))) continue;
    if (s->running) s->stopRequested = true;
    else Finish(*s);
  }
}

bool Routines::HasInvoke(const Behaviour* owner, const std::string* invoke) {
  return std::any_of(List().begin(), List().end(), [&](const std::shared_ptr<RoutineState>& s) {
    return s->owner == owner && !s->finished && !s->invoke.empty() && (!invoke || s->invoke == *invoke);
  });
}

void Routines::RunStep() {
  // The count is fixed up front: if the second of three routines starts a fourth, that one has
  // already run its first part in Start and is not stepped again now. Finish only marks entries
  // and Prune waits until after the loop, so the indexes stay valid.
  size_t n = List().size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = List()[i];
    if (s->finished || s->running) continue;
    // Routines of a destroyed component are dropped here without running again.
    if (!OwnerAlive(*s)) {
      Finish(*s);
      continue;
    }
    if (Ready(*s) && !s->finished) Resume(s);
  }
  Prune();
}

void Routines::RunEndOfFrame() {
  // A wait made at count 4 stores 4 and is resumed by phase 5. If the routine waits again during
  // phase 5 it stores 5, fails the epoch test there and resumes in phase 6.
  int64_t epoch = ++g_endOfFrameEpoch;
  size_t n = List().size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = List()[i];
    if (s->finished || s->running || s->wait != RoutineState::Wait::EndOfFrame || s->epoch >= epoch) continue;
    if (!OwnerAlive(*s)) Finish(*s);
    else Resume(s);
  }
  Prune();
}

void Routines::Reset() {
  // The list is taken out first, so code run by the dying frames sees an empty scheduler.
  auto list = std::move(List());
  List().clear();
  for (auto& s : list) {
    s->owner = nullptr;  // owners are gone or going: no count to keep
    Finish(*s);
  }
}

}  // namespace Detail

// ---- awaiters ----

bool Coroutine::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished;
}

// A finished child hands control straight to the parent that awaited it. The outermost routine has
// no continuation, and the no-op handle returns control to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  // Sharing the parent's state makes the child's waits count for the whole routine. Returning the
  // child handle starts it at once, in the same frame.
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  // Carries a child's exception into the parent at its co_await, where it can be caught.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

// Records the frame that actually waits. If A awaits B and B waits for a second, leaf is B; when B
// ends, A continues directly and its own next wait sets leaf to A.
void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> h) const noexcept { promise->state->leaf = h; }

namespace {
using Wait = Detail::RoutineState::Wait;
// Relies on p->state, which Start sets for the outermost routine and ChildAwaiter for nested ones
// before their bodies run.
Detail::RoutineState& Mark(Routine::promise_type* p, Wait w) {
  Detail::RoutineState& s = *p->state;
  s.wait = w;
  s.frame = Time::frameCount();
  return s;
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  Mark(this, Wait::NextFrame);
  return {this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  Mark(this, Wait::EndOfFrame).epoch = Detail::g_endOfFrameEpoch;
  return {this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  // The target is absolute: 0.5 seconds awaited at time 12.0 gives 12.5.
  Mark(this, Wait::Seconds).until = Time::timeAsDouble() + w.seconds;
  return {this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  Mark(this, Wait::Realtime).until = Time::realtimeSinceStartupAsDouble() + w.seconds;
  return {this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  Mark(this, Wait::Until).predicate = std::move(w.predicate);
  return {this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& other) {
  auto o = other.state_.lock();
  // Nothing to wait for, so `true` lets the body go on without suspending, and no wait is
  // recorded. A null or completed operation is treated the same way below.
  if (!o || o->finished) return {this, true};
  Mark(this, Wait::Other).other = o;
  return {this, false};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
  if (!op || op->isDone()) return {this, true};
  Mark(this, Wait::Operation).op = std::move(op);
  return {this, false};
}

// ---- Invoke ----

namespace {
Routine InvokeLoop(Behaviour* self, const MethodInfo* method, float delay, float rate) {
  co_await WaitForSeconds{delay};
  while (true) {
    GuardWith([&] { return "Invoke(\"" + method->name + "\") of " + self->ToString(); }, [&] { method->invoke(*self, {}); });
    if (rate <= 0) co_return;
    co_await WaitForSeconds{rate};
  }
}

// Checked when the call is scheduled, so an unknown name or a method with parameters is logged at
// once and no routine starts.
const MethodInfo* InvokableMethod(Behaviour* b, const std::string& name) {
  const MethodInfo* m = Registry::FindMethod(*b, name);
  if (!m || !m->params.empty()) {
    Debug::LogError("Trying to Invoke method: " + b->TypeName() + "." + name + " couldn't be called.");
    return nullptr;
  }
  return m;
}
}  // namespace

void Behaviour::Invoke(const std::string& method, float delay) {
  if (const MethodInfo* m = InvokableMethod(this, method))
    Detail::Routines::Start(this, InvokeLoop(this, m, delay, 0), method);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
  if (const MethodInfo* m = InvokableMethod(this, method))
    Detail::Routines::Start(this, InvokeLoop(this, m, delay, repeatRate), method);
}

// Also works from inside the invoked method: the routine is running then, so it is only marked,
// and it ends when the loop reaches its next wait or returns.
void Behaviour::CancelInvoke() { Detail::Routines::StopAll(this, Detail::Routines::Kind::Invokes); }
void Behaviour::CancelInvoke(const std::string& method) {
  Detail::Routines::StopAll(this, Detail::Routines::Kind::Invokes, &method);
}
bool Behaviour::IsInvoking() const { return Detail::Routines::HasInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return Detail::Routines::HasInvoke(this, &method); }

}  // namespace Engine
