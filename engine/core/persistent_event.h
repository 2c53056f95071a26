#pragma once
// PersistentEvent<Args...>: an event whose calls can come from a template (button, toggle and
// dropdown bindings) besides listeners added in code.
//   Engine::PersistentEvent<> onClick;              // a registered field of a component
//   onClick.AddListener([] { ... });
//   onClick.Invoke();                               // template calls first, then listeners; each guarded
// In a template the field is a list of calls to registered methods of components in the same
// template:
//   "onClick": [ {"target": "Buttons/Ok", "type": "DialogVictory", "method": "OnOk"},
//                {"target": ".", "type": "Settings", "method": "SetSound", "arg": true} ]
// A call with "arg" passes that value; one without passes the event's own argument (for
// PersistentEvent<bool> or <int>, or all of them to a method taking exactly the event's
// arguments) or nothing. Unknown types, methods and mismatched arguments are
// load errors.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/registry.h"

namespace Engine {

namespace Detail {
// One call of a template binding; shared by every PersistentEvent instantiation.
struct PersistentCall {
  Ref<Component> target;
  const MethodInfo* method = nullptr;
  std::shared_ptr<ArgBox> arg;  // null: pass the event's arguments
};
std::string ValidateCalls(const Json& j, const ValidateContext& ctx, const std::vector<std::type_index>& eventArgs);
void ReadCalls(const Json& j, std::vector<PersistentCall>& calls, BuildContext& ctx);
void RunCall(const PersistentCall& call, std::vector<std::any> eventArgs);
}  // namespace Detail

template <class... Args>
class PersistentEvent {
 public:
  PersistentEvent() = default;
  PersistentEvent(const PersistentEvent& o) : calls_(o.calls_) {}
  PersistentEvent& operator=(const PersistentEvent& o) {
    calls_ = o.calls_;
    return *this;
  }

  typename Event<Args...>::Token AddListener(std::function<void(Args...)> fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(typename Event<Args...>::Token t) { listeners_.Remove(t); }
  void RemoveAllListeners() { listeners_.Clear(); }
  int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }

  void Invoke(Args... args) {
    auto calls = calls_;
    for (const auto& c : calls) Detail::RunCall(c, {std::any(args)...});
    listeners_.Invoke(args...);
  }

 private:
  friend struct FieldCodec<PersistentEvent<Args...>>;
  std::vector<Detail::PersistentCall> calls_;
  Event<Args...> listeners_;
};

template <class... Args>
struct FieldCodec<PersistentEvent<Args...>> {
  static std::string Validate(const Json& j, const ValidateContext& ctx) {
    return Detail::ValidateCalls(j, ctx, {std::type_index(typeid(std::decay_t<Args>))...});
  }
  static void Read(const Json& j, PersistentEvent<Args...>& v, BuildContext& ctx) { Detail::ReadCalls(j, v.calls_, ctx); }
  static void Copy(const PersistentEvent<Args...>& s, PersistentEvent<Args...>& d, const CloneContext& ctx) {
    d.calls_.clear();
    for (const auto& c : s.calls_)
      d.calls_.push_back({ctx.Remap(c.target), c.method, c.arg ? c.arg->Copy(ctx) : nullptr});
  }
};

}  // namespace Engine
