#pragma once
// An object that implements an Android-side interface with C++ functions; the Android side calls
// its methods by name like any other object's.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "native/object.h"

namespace Native {

class Proxy : public Object {
 public:
  explicit Proxy(std::string interfaceName);

  const std::string& InterfaceName() const { return interface_; }

  // Implements a method of the interface. `fn` takes the arguments and answers a Value or nothing.
  template <class F>
  Proxy& On(std::string method, std::vector<Type> params, F fn) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, const Args&>>) {
      methods_.push_back({std::move(method), std::move(params), [fn = std::move(fn)](const Args& a) mutable {
                            fn(a);
                            return Value();
                          }});
    } else {
      methods_.push_back({std::move(method), std::move(params), std::move(fn)});
    }
    return *this;
  }

  const std::string& ClassName() const override { return className_; }
  // Throws JavaException (NoSuchMethodError) for a method the proxy does not implement.
  Value Call(std::string_view method, const Args& args = {}) override;
  bool InstanceOf(std::string_view name) const override { return name == interface_ || name == className_; }

 private:
  struct Method {
    std::string name;
    std::vector<Type> params;
    std::function<Value(const Args&)> fn;
  };
  std::string interface_;
  std::string className_;
  std::vector<Method> methods_;
};

}  // namespace Native
