#pragma once
// Game::Pool<T>: instances of one component's object, reused. A spawned instance comes back at
// the root's origin, unscaled and unrotated, under the root; activating it is the caller's.
//   Game::Pool<UITest> pool(holder->transform());
//   UITest* t = pool.Spawn(cellTemplate);   // a despawned one, else a new copy
//   t->gameObject()->SetActive(true);
//   pool.Despawn(t);                        // inactive, back under the root
//   pool.Clean(true);                       // destroys both sets
// An instance destroyed while despawned is skipped by the next Spawn with an error log.
#include <string>
#include <type_traits>
#include <unordered_set>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "foundation/util/wex_pool.h"

namespace Game {

template <class T>
  requires std::is_base_of_v<Engine::Component, T>
class Pool {
 public:
  std::unordered_set<Engine::Ref<T>> Spawned;
  std::unordered_set<Engine::Ref<T>> Despawned;
  Engine::Ref<Engine::Transform> root;

  explicit Pool(Engine::Transform* root = nullptr) : root(root) {}

  // Null only when the template cannot be copied (logged by the engine).
  T* Spawn(const T* prefab) {
    T* ins = nullptr;
    while (!ins && !Despawned.empty()) {
      auto it = Despawned.begin();
      Engine::Ref<T> kept = *it;
      Despawned.erase(it);
      if (kept) {
        ins = kept.get();
      } else {
        Engine::Debug::LogError(WexUtility::DestroyedInstanceError(prefab ? prefab->gameObject()->name() : "null"));
      }
    }
    if (!ins) {
      if (!prefab) return nullptr;
      ins = Engine::Object::Instantiate(prefab, root.get());
      if (!ins) return nullptr;
    }
    Spawned.insert(Engine::Ref<T>(ins));
    Engine::Transform* t = ins->transform();
    t->SetParent(root.get(), false);
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalScale(Engine::Vector3::one());
    t->SetLocalRotation(Engine::Quaternion::identity());
    return ins;
  }

  // An instance destroyed meanwhile still moves to the despawned set, untouched otherwise.
  void Despawn(const Engine::Ref<T>& ins) {
    Spawned.erase(ins);
    Despawned.insert(ins);
    if (!ins) return;
    ins->gameObject()->SetActive(false);
    if (root) ins->transform()->SetParent(root.get());
  }

  void Clean(bool destroy) {
    if (destroy) {
      for (auto* set : {&Spawned, &Despawned})
        for (const Engine::Ref<T>& ins : *set)
          if (ins) Engine::Object::Destroy(ins->gameObject());
    }
    Spawned.clear();
    Despawned.clear();
  }
};

}  // namespace Game
