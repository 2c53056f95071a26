#pragma once
// How the host makes the module of each of its ten slots. Most module types live in layers
// above the host (services/, game/), so the host only declares them, and each module's own .cpp
// registers its maker at namespace scope:
//   GAMECLIENT_MODULE(GameClient::AdsModule);
// A slot whose type has no maker linked in stays empty (null) and is left out of the start-up.
#include <memory>

#include "client/base_module.h"

namespace GameClient {

// A new module: `module` owns it, `typed` is the same object as its slot's type.
template <class T>
struct MadeModule {
  T* typed = nullptr;
  std::shared_ptr<BaseModule> module;
};

template <class T>
struct ModuleFactory {
  // A plain function pointer: constant-initialised, so no registration can run before it.
  static inline MadeModule<T> (*Make)() = nullptr;
};

}  // namespace GameClient

#define GAMECLIENT_MODULE_CAT_(a, b) a##b
#define GAMECLIENT_MODULE_CAT(a, b) GAMECLIENT_MODULE_CAT_(a, b)
#define GAMECLIENT_MODULE(T)                                                                    \
  [[maybe_unused]] static const bool GAMECLIENT_MODULE_CAT(kModuleMaker_, __COUNTER__) = [] {   \
    ::GameClient::ModuleFactory<T>::Make = [] {                                                 \
      auto m = std::make_shared<T>();                                                           \
      return ::GameClient::MadeModule<T>{m.get(), m};                                                 \
    };                                                                                          \
    return true;                                                                                \
  }()
