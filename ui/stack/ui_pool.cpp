/*
 * Hands out template instances and takes them back, calling the pool callbacks on the way. Each
 * template has a list of handed-out and kept instances, and a second table leads from an instance
 * to its list. That table holds only instances currently handed out, which is how Despawn
 * recognises what it may take back.
 */
#include "ui/stack/ui_pool.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "ui/stack/ui_behaviour.h"

ENGINE_REGISTER(ZyUI::UIPool, "UIPool", Engine::Behaviour) {}

namespace ZyUI {
namespace {

// The pool callbacks of the instance's root components, in component order.
template <class F>
void ForEachPoolBehaviour(Engine::GameObject* go, F&& fn) {
  // The components are held by Ref and checked again before each call, so one destroyed by an
  // earlier callback is skipped.
  std::vector<Engine::Ref<IUIPoolBehaviour>> targets;
  for (IUIPoolBehaviour* b : go->GetComponents<IUIPoolBehaviour>()) targets.emplace_back(b);
  for (auto& b : targets)
    if (IUIPoolBehaviour* p = b.get()) fn(*p);
}

}  // namespace

Engine::GameObject* UIPool::Spawn(const TemplatePtr& prefab) {
  if (!prefab) return nullptr;
  // The key is a bare address; the list's own shared pointer keeps the template alive, so the
  // address cannot pass to another template while the entry exists.
  auto& list = lists_[prefab.get()];
  if (!list) {
    list = std::make_shared<UIPoolObjList>();
    list->prefab = prefab;
  }
  Engine::GameObject* go = nullptr;
  // Dead entries are logged and dropped until a live one turns up: with a dead one and then B
  // kept, one error is logged and B is returned.
  while (!go && !list->_despawned.empty()) {
    Engine::Ref<Engine::GameObject> kept = list->_despawned.front();
    list->_despawned.pop_front();
    if (kept && !kept->IsDestroyPending()) go = kept.get();
    else Engine::Debug::LogError("生成物体:" + prefab->name() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
  }
  if (!go) go = Engine::Object::Instantiate(prefab, transform());
  if (!go) return nullptr;
  list->_spawned.emplace_back(go);
  // Entered before the callbacks run, so that an OnUISpawned that despawns its own instance is not
  // turned away.
  instances_[Engine::Ref<Engine::GameObject>(go)] = list;
  go->SetActive(true);
  ForEachPoolBehaviour(go, [](IUIPoolBehaviour& b) { b.OnUISpawned(); });
  return go;
}

void UIPool::Despawn(Engine::GameObject* instance, bool destroy) {
  if (!instance || !instance->alive()) return;
  auto it = instances_.find(Engine::Ref<Engine::GameObject>(instance));
  if (it == instances_.end()) return;
  std::shared_ptr<UIPoolObjList> list = it->second;
  // Removed before the callbacks, so a second Despawn of this instance from inside OnUIDespawn
  // does nothing.
  instances_.erase(it);
  auto& spawned = list->_spawned;
  spawned.erase(std::remove(spawned.begin(), spawned.end(), Engine::Ref<Engine::GameObject>(instance)), spawned.end());
  if (!destroy) list->_despawned.emplace_back(instance);
  ForEachPoolBehaviour(instance, [](IUIPoolBehaviour& b) { b.OnUIDespawn(); });
  if (destroy) {
    Engine::Object::Destroy(instance);
  } else {
    // Hidden only after OnUIDespawn, so the callback still runs before the deactivation.
    instance->SetActive(false);
    // Moves the kept instance out of its group's holder, which UIStack::Close destroys next and
    // which would take its children along.
    instance->transform()->SetParent(transform(), true);
  }
}

// Sends no OnUIDespawn. Without destroy the instances stay in the scene, but the pool no longer
// knows them and a later Despawn ignores them.
void UIPool::Clean(bool destroy) {
  for (auto& [tmpl, list] : lists_) {
    if (destroy) {
      for (auto& go : list->_spawned)
        if (go) Engine::Object::Destroy(go.get());
      for (auto& go : list->_despawned)
        if (go) Engine::Object::Destroy(go.get());
    }
    list->_spawned.clear();
    list->_despawned.clear();
  }
  lists_.clear();
  instances_.clear();
}

}  // namespace ZyUI
