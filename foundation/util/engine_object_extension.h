#pragma once
// EngineObjectExtension::GetOrAddComponent<T>(g): g's T, added first when it has none.
//   auto* canvas = EngineObjectExtension::GetOrAddComponent<Canvas>(instance);
#include "engine/core/game_object.h"

class EngineObjectExtension {
 public:
  template <class T>
  static T* GetOrAddComponent(Engine::GameObject* g) {
    return g->GetOrAddComponent<T>();
  }
};
