#pragma once
// Event<Args...>: a small multicast delegate, and Listener<Args...>, a callable with an identity.
//   Engine::Event<int> OnScore;
//   auto token = OnScore.Add([](int s) { ... });     // remove with OnScore.Remove(token)
//   OnScore.Add({this, &Board::OnScoreChanged});     // remove with OnScore.Remove({this, &Board::OnScoreChanged})
//   OnScore.Invoke(10);                              // over a snapshot; each listener guarded
// Removing a listener drops its last registration only (like a delegate's -=). Subscribe()
// returns a Subscription that removes its registration when it goes out of scope;
// Behaviour::Listen ties one to a component (component.h).
// A listener that throws is logged as an exception; the dispatch goes on, or, for an event made
// with OnListenerThrow::EndDispatch (the client's event bus), calls no later listener.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace Engine {

// A callable that knows whom it calls, so that a removal finds its registration:
//   Listener<int> a{this, &Counter::OnScore};   // equal to any Listener of the same object and method
//   Listener<int> b{&LogScore};                 // equal to any Listener of the same function
//   Listener<int> c{[](int) { ... }};           // equal only to copies of c
template <class... Args>
class Listener {
 public:
  template <class C>
  Listener(C* obj, void (C::*method)(Args...))
      : fn_([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); }), key_(KeyOf(obj, method)) {}

  Listener(void (*fn)(Args...)) : fn_(fn), key_(KeyOf(static_cast<const void*>(nullptr), fn)) {}

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Listener> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<F&, Args...>)
  Listener(F fn) : fn_(std::move(fn)), key_("lambda:" + std::to_string(NextLambdaId())) {}

  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
  bool operator==(const Listener& o) const { return key_ == o.key_; }

 private:
  template <class P, class M>
  static std::string KeyOf(const P* obj, M m) {
    std::string k(reinterpret_cast<const char*>(&obj), sizeof(obj));
    k.append(reinterpret_cast<const char*>(&m), sizeof(m));
    k.append(typeid(M).name());
    return k;
  }
  static uint64_t NextLambdaId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
  }

  std::function<void(Args...)> fn_;
  std::string key_;
};

// Removes the last registration equal to `l`; false when there is none.
template <class... Args>
bool RemoveLast(std::vector<Listener<Args...>>& list, const Listener<Args...>& l) {
  auto it = std::find(list.rbegin(), list.rend(), l);
  if (it == list.rend()) return false;
  list.erase(std::next(it).base());
  return true;
}

// Keeps one registration alive; removes it on destruction. Safe if the event dies first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& o) noexcept : remove_(std::move(o.remove_)) { o.remove_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Unsubscribe();
      remove_ = std::move(o.remove_);
      o.remove_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { Unsubscribe(); }
  void Unsubscribe() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  explicit operator bool() const { return remove_ != nullptr; }

 private:
  std::function<void()> remove_;
};

enum class OnListenerThrow { Continue, EndDispatch };

template <class... Args>
class Event {
 public:
  using Handler = Listener<Args...>;
  using Token = uint64_t;

  Event() : Event(OnListenerThrow::Continue) {}
  explicit Event(OnListenerThrow onThrow) : state_(std::make_shared<State>()), onThrow_(onThrow) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The same listener added twice runs twice.
  Token Add(Listener<Args...> l) {
    Token t = state_->next++;
    state_->listeners.push_back({t, std::make_shared<Listener<Args...>>(std::move(l))});
    return t;
  }
  template <class C>
  Token Add(C* obj, void (C::*method)(Args...)) {
    return Add(Listener<Args...>(obj, method));
  }

  void Remove(Token t) { RemoveToken(*state_, t); }
  // Drops the last registration equal to `l`.
  void Remove(const Listener<Args...>& l) {
    auto& list = state_->listeners;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (*it->listener == l) {
        list.erase(std::next(it).base());
        return;
      }
  }
  template <class C>
  void Remove(C* obj, void (C::*method)(Args...)) {
    Remove(Listener<Args...>(obj, method));
  }

  Subscription Subscribe(Listener<Args...> l) {
    Token t = Add(std::move(l));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, t] {
      if (auto s = weak.lock()) RemoveToken(*s, t);
    });
  }

  // Calls every listener registered now, in registration order.
  void Invoke(Args... args) const {
    auto snapshot = state_->listeners;
    for (const Entry& e : snapshot) {
      bool ok = Guard("event listener", [&] { (*e.listener)(args...); });
      if (!ok && onThrow_ == OnListenerThrow::EndDispatch) return;
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  bool HasListeners() const { return !state_->listeners.empty(); }
  size_t Count() const { return state_->listeners.size(); }
  void Clear() { state_->listeners.clear(); }

 private:
  struct Entry {
    Token token;
    std::shared_ptr<Listener<Args...>> listener;
  };
  struct State {
    std::vector<Entry> listeners;
    Token next = 1;
  };

  static void RemoveToken(State& s, Token t) {
    auto& l = s.listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [t](const Entry& e) { return e.token == t; }), l.end());
  }

  std::shared_ptr<State> state_;
  OnListenerThrow onThrow_;
};

}  // namespace Engine
