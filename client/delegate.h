#pragma once
// Delegate<Args...>: a callable with an identity, so that removing it finds its registration
// the way a multicast delegate's -= does.
//   Delegate<int> a(this, &Counter::OnScore);     // equal to any Delegate of the same object and method
//   Delegate<int> b(&LogScore);                   // equal to any Delegate of the same function
//   Delegate<int> c([](int) { ... });             // equal only to copies of c
//   RemoveLast(list, a);                          // drops the last registration equal to a
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace GameClient {

template <class... Args>
class Delegate {
 public:
  template <class C>
  Delegate(C* obj, void (C::*method)(Args...))
      : fn_([obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); }), key_(KeyOf(obj, method)) {}

  Delegate(void (*fn)(Args...)) : fn_(fn), key_(KeyOf(static_cast<const void*>(nullptr), fn)) {}

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
  Delegate(F fn) : fn_(std::move(fn)), key_("lambda:" + std::to_string(NextLambdaId())) {}

  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
  bool operator==(const Delegate& o) const { return key_ == o.key_; }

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

// Removes the last registration equal to `d`; false when there is none.
template <class... Args>
bool RemoveLast(std::vector<Delegate<Args...>>& list, const Delegate<Args...>& d) {
  auto it = std::find(list.rbegin(), list.rend(), d);
  if (it == list.rend()) return false;
  list.erase(std::next(it).base());
  return true;
}

}  // namespace GameClient
