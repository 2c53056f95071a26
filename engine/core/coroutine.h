#pragma once
// Routines: C++20 coroutines owned by a Behaviour and stepped by the frame loop.
//   Engine::Routine Blink(int times) {                  // a member function of a Behaviour
//     for (int i = 0; i < times; ++i) {
//       co_await Engine::WaitForSeconds{0.5f};          // scaled game time
//       ...
//     }
//     co_await Engine::NextFrame{};                     // resumes after next frame's Update
//     co_await Engine::WaitForSecondsRealtime{1};       // unscaled real time
//     co_await Engine::WaitUntil{[this] { return ready_; }};
//     co_await Engine::WaitForEndOfFrame{};             // after every LateUpdate of this frame
//     co_await Fade();                                  // another Routine, run to its end
//     co_await other;                                   // an already started Coroutine, until it ends
//     co_await op;                                      // std::shared_ptr<AsyncOperation>, until Complete()
//   }
//   Engine::Coroutine c = StartCoroutine(Blink(3));      // runs to its first co_await now
//   StopCoroutine(c); StopAllCoroutines();
// A routine stops when its owner's object is deactivated or destroyed (disabling the component
// does not stop it). An exception inside a routine is logged and ends that routine only.
// Pass arguments by value: a coroutine keeps its parameters, not what they referred to.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Behaviour;
class Routine;
namespace Detail {
struct RoutineState;
class Routines;
}  // namespace Detail

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};

// Something another layer finishes later (a web request, an asynchronous load).
// Routines that await it resume in the first routine step after Complete().
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float p) { progress_ = p; }
  void Complete() { done_ = true; }

 private:
  bool done_ = false;
  float progress_ = 0;
};

// A started routine; empty when StartCoroutine refused. IsRunning() is false once it ended or was stopped.
class Coroutine {
 public:
  Coroutine() = default;
  bool IsRunning() const;
  explicit operator bool() const { return !state_.expired(); }
  bool operator==(const Coroutine& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

 private:
  friend class Routine;
  friend class Detail::Routines;
  explicit Coroutine(std::weak_ptr<Detail::RoutineState> s) : state_(std::move(s)) {}
  std::weak_ptr<Detail::RoutineState> state_;
};

// The return type of a routine function.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };
  struct WaitAwaiter {
    promise_type* promise;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
  };
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };

  struct promise_type {
    Detail::RoutineState* state = nullptr;  // the started routine this frame belongs to
    std::coroutine_handle<> continuation;   // the awaiting parent, for a nested routine
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(const Coroutine& other);
    WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> op);
    template <class Op>
      requires std::derived_from<Op, AsyncOperation>
    WaitAwaiter await_transform(const std::shared_ptr<Op>& op) {
      return await_transform(std::static_pointer_cast<AsyncOperation>(op));
    }
    ChildAwaiter await_transform(Routine&& child) { return {child.h_}; }
    ChildAwaiter await_transform(Routine& child) { return {child.h_}; }
  };

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace Engine
