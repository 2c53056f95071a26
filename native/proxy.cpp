#include "native/proxy.h"

namespace Native {

Proxy::Proxy(std::string interfaceName)
    : Object(nullptr), interface_(std::move(interfaceName)), className_("$Proxy(" + interface_ + ")") {}

Value Proxy::Call(std::string_view method, const Args& args) {
  for (auto& m : methods_) {
    if (m.name == method && Fits(m.params, args)) return m.fn(args);
  }
  throw JavaException("java.lang.NoSuchMethodError", "no method \"" + std::string(method) + "\" for arguments " +
                                                         ArgTypes(args) + " in proxy of " + interface_);
}

}  // namespace Native
