#pragma once
// Event<Args...>: a small multicast delegate.
//   Engine::Event<int> OnScore;
//   auto token = OnScore.Add([](int s) { ... });     // remove with OnScore.Remove(token)
//   OnScore.Add(this, &Board::OnScoreChanged);       // remove with OnScore.Remove(this, &Board::OnScoreChanged)
//   OnScore.Invoke(10);                              // over a snapshot; each listener guarded
// Removing a bound method or function drops its last registration only (like a delegate's -=).
// Subscribe() returns a Subscription that removes itself when it goes out of scope;
// Behaviour::Listen ties one to a component (behaviour.h).
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace Engine {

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

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Token Add(Handler h) { return Push(std::move(h), {}); }

  template <class C>
  Token Add(C* obj, void (C::*method)(Args...)) {
    return Push([obj, method](Args... a) { (obj->*method)(a...); }, KeyOf(obj, method));
  }
  template <class F>
    requires std::is_same_v<F, void (*)(Args...)>
  Token Add(F fn) {
    return Push(fn, KeyOf(static_cast<const void*>(nullptr), fn));
  }

  void Remove(Token t) {
    auto& l = state_->listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [t](const Entry& e) { return e.token == t; }), l.end());
  }
  template <class C>
  void Remove(C* obj, void (C::*method)(Args...)) { RemoveLast(KeyOf(obj, method)); }
  template <class F>
    requires std::is_same_v<F, void (*)(Args...)>
  void Remove(F fn) {
    RemoveLast(KeyOf(static_cast<const void*>(nullptr), fn));
  }

  Subscription Subscribe(Handler h) {
    Token t = Add(std::move(h));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, t] {
      if (auto s = weak.lock()) {
        auto& l = s->listeners;
        l.erase(std::remove_if(l.begin(), l.end(), [t](const Entry& e) { return e.token == t; }), l.end());
      }
    });
  }

  // Calls every listener registered now, in registration order; a throwing listener is logged.
  void Invoke(Args... args) const {
    auto snapshot = state_->listeners;
    for (const Entry& e : snapshot) Guard("event listener", [&] { (*e.handler)(args...); });
  }
  void operator()(Args... args) const { Invoke(args...); }

  bool HasListeners() const { return !state_->listeners.empty(); }
  size_t Count() const { return state_->listeners.size(); }
  void Clear() { state_->listeners.clear(); }

 private:
  struct Entry {
    Token token;
    std::string key;  // identity of a bound method or function; empty for plain handlers
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> listeners;
    Token next = 1;
  };

  template <class P, class M>
  static std::string KeyOf(const P* obj, M m) {
    std::string k(reinterpret_cast<const char*>(&obj), sizeof(obj));
    k.append(reinterpret_cast<const char*>(&m), sizeof(m));
    k.append(typeid(M).name());
    return k;
  }
  Token Push(Handler h, std::string key) {
    Token t = state_->next++;
    state_->listeners.push_back({t, std::move(key), std::make_shared<Handler>(std::move(h))});
    return t;
  }
  void RemoveLast(const std::string& key) {
    auto& l = state_->listeners;
    for (auto it = l.rbegin(); it != l.rend(); ++it)
      if (it->key == key) {
        l.erase(std::next(it).base());
        return;
      }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Engine
