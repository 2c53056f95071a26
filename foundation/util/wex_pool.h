#pragma once
// WexUtility::Pool: a scene component that reuses instances of templates. Despawned instances
// wait inactive and come back at the next Spawn of their template, at the new pose.
//   auto* pool = go->AddComponent<WexUtility::Pool<>>();
//   Engine::GameObject* bullet = pool->Spawn(bulletTemplate, pos, rot);
//   pool->Despawn(bullet);
//   class Bullets : public WexUtility::Pool<Bullets> {};   // Bullets::Ins(): the latest made
// With `_sendPoolMsg`, the first IPoolObject component of an instance hears spawn and despawn.
// Not the page stack's UIPool: that one pools whole UI templates by name for the stack.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace WexUtility {

using TemplatePtr = std::shared_ptr<Engine::Template>;

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnPoolSpawn() = 0;
  virtual void OnPoolDespawn() = 0;
};

// The error a pool logs when a kept instance was destroyed behind its back.
std::string DestroyedInstanceError(const std::string& templateName);

class PoolObjList {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> Spawned;
  std::vector<Engine::Ref<Engine::GameObject>> Despawned;

  Engine::GameObject* Spawn(const TemplatePtr& prefab, Engine::Vector3 pos, Engine::Quaternion rot);
  void Despawn(Engine::GameObject* ins);
  void Clean(bool destroy);
};

template <class T = void>
class Pool;

template <>
class Pool<void> : public Engine::Behaviour {
 public:
  bool _asParentWhenSpawn = true;
  bool _asParentAfterDespawn = true;
  bool _sendPoolMsg = false;

  Engine::GameObject* Spawn(const TemplatePtr& prefab, Engine::Vector3 pos, Engine::Quaternion rot);
  Engine::GameObject* Spawn(const TemplatePtr& prefab, Engine::Vector3 pos) {
    return Spawn(prefab, pos, Engine::Quaternion::identity());
  }
  Engine::GameObject* Spawn(const TemplatePtr& prefab) { return Spawn(prefab, {}, Engine::Quaternion::identity()); }
  // Throws std::invalid_argument for a missing or destroyed instance.
  void Despawn(Engine::GameObject* ins);
  // Throws std::invalid_argument for a template this pool never spawned.
  void DespawnAll(const TemplatePtr& prefab);
  void Clean(bool destroy);

  // The list of a template; null when it was never spawned (or after Clean).
  const PoolObjList* ListOf(const TemplatePtr& prefab) const;

 private:
  std::map<TemplatePtr, std::unique_ptr<PoolObjList>> _prefabToList;
  std::unordered_map<Engine::Ref<Engine::GameObject>, PoolObjList*> _insToList;
};

// A pool reachable as T::Ins(): the latest one created; any of them clears it when destroyed.
template <class T>
class Pool : public Pool<void> {
 public:
  static T* Ins() { return _instance.get(); }

 protected:
  void Awake() override { _instance = static_cast<T*>(this); }
  void OnDestroy() override { _instance.Reset(); }

 private:
  static inline Engine::Ref<T> _instance;
};

}  // namespace WexUtility
