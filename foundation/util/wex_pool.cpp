/*
 * Keeps instances of templates for reuse. Spawn finds the list of the template, takes a waiting
 * instance or instantiates one, notes in a second map which list it came from, then parents,
 * activates and notifies it. Despawn looks the list up in that map and puts the instance back. The
 * template map owns the lists and the instance map holds plain pointers into them, so the two have
 * to be emptied together.
 */
#include "foundation/util/wex_pool.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(WexUtility::Pool<>, "Pool", Engine::Behaviour) {
  t.Field("_asParentWhenSpawn", &WexUtility::Pool<>::_asParentWhenSpawn);
  t.Field("_asParentAfterDespawn", &WexUtility::Pool<>::_asParentAfterDespawn);
  t.Field("_sendPoolMsg", &WexUtility::Pool<>::_sendPoolMsg);
}

namespace WexUtility {
namespace {

// Casts across from Component to the unrelated interface, and the first match in component order
// wins. Null means the instance gets no messages.
IPoolObject* PoolObjectOf(Engine::GameObject* go) {
  for (Engine::Component* c : go->GetAllComponents())
    if (auto* p = dynamic_cast<IPoolObject*>(c)) return p;
  return nullptr;
}

void Erase(std::vector<Engine::Ref<Engine::GameObject>>& v, const Engine::Ref<Engine::GameObject>& r) {
  auto it = std::find(v.begin(), v.end(), r);
  if (it != v.end()) v.erase(it);
}

}  // namespace

std::string DestroyedInstanceError(const std::string& templateName) {
  return "生成物体:" + templateName + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体";
}

Engine::GameObject* PoolObjList::Spawn(const TemplatePtr& prefab, Engine::Vector3 pos, Engine::Quaternion rot) {
  // Takes from the back, so the instance despawned last returns first. Empty refs are dropped with
  // one error each until a live one turns up or the list runs out.
  while (!Despawned.empty()) {
    Engine::Ref<Engine::GameObject> ins = Despawned.back();
    Despawned.pop_back();
    if (ins) {
      ins->transform()->SetPosition(pos);
      ins->transform()->SetRotation(rot);
      Spawned.push_back(ins);
      return ins.get();
    }
    Engine::Debug::LogError(DestroyedInstanceError(prefab ? prefab->name() : std::string("null")));
  }
  Engine::GameObject* ins = Engine::Object::Instantiate(prefab);
  if (!ins) return nullptr;
  ins->transform()->SetPosition(pos);
  ins->transform()->SetRotation(rot);
  Spawned.push_back(ins);
  return ins;
}

void PoolObjList::Despawn(Engine::GameObject* ins) {
  Engine::Ref<Engine::GameObject> r(ins);
  Erase(Spawned, r);
  Despawned.push_back(r);
  ins->SetActive(false);
}

void PoolObjList::Clean(bool destroy) {
  // Without destroy the refs are just dropped and the objects stay in the scene as they are.
  if (destroy) {
    for (auto* v : {&Spawned, &Despawned})
      for (auto& r : *v)
        if (r) Engine::Object::Destroy(r.get());
  }
  Spawned.clear();
  Despawned.clear();
}

Engine::GameObject* Pool<void>::Spawn(const TemplatePtr& prefab, Engine::Vector3 pos, Engine::Quaternion rot) {
  auto& slot = _prefabToList[prefab];
  if (!slot) slot = std::make_unique<PoolObjList>();
  // This pointer stays good while the map grows, because the list lives behind a unique_ptr.
  PoolObjList* list = slot.get();
  Engine::GameObject* ins = list->Spawn(prefab, pos, rot);
  if (!ins) return nullptr;
  _insToList[ins] = list;
  if (_asParentWhenSpawn) ins->transform()->SetParent(transform(), true);
  // Activation comes after pose and parent are set, so code that reacts to it finds the instance
  // in place.
  ins->SetActive(true);
  if (_sendPoolMsg)
    if (IPoolObject* p = PoolObjectOf(ins)) p->OnPoolSpawn();
  return ins;
}

void Pool<void>::Despawn(Engine::GameObject* ins) {
  if (!ins || !ins->alive()) throw std::invalid_argument("ins回收实例不能为空");
  auto it = _insToList.find(ins);
  if (it == _insToList.end()) {
    Engine::Debug::LogError(ins->ToString() + " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                            std::to_string(ins->GetInstanceID()));
    Engine::Object::Destroy(ins);
    return;
  }
  // The list deactivates the instance here, so OnPoolDespawn runs on an inactive object.
  it->second->Despawn(ins);
  if (_sendPoolMsg)
    if (IPoolObject* p = PoolObjectOf(ins)) p->OnPoolDespawn();
  _insToList.erase(it);
  if (_asParentAfterDespawn) ins->transform()->SetParent(transform(), true);
}

void Pool<void>::DespawnAll(const TemplatePtr& prefab) {
  auto it = _prefabToList.find(prefab);
  if (it == _prefabToList.end())
    throw std::invalid_argument("没有找到prefab对应的实例池" + (prefab ? prefab->name() : std::string("null")));
  PoolObjList& list = *it->second;
  // A copy, because Despawn erases from list.Spawned while the loop runs.
  auto spawned = list.Spawned;
  for (const auto& r : spawned) {
    if (!r) {
      // Destroyed from outside: forgotten, so the others still go back.
      Engine::Debug::LogError("回收物体:" + prefab->name() + "时跳过了一个已被销毁的实例");
      Erase(list.Spawned, r);
      _insToList.erase(r);
      continue;
    }
    Despawn(r.get());
  }
}

void Pool<void>::Clean(bool destroy) {
  // After this, instances handed out earlier count as foreign: Despawn would log an error and
  // destroy them.
  for (auto& [prefab, list] : _prefabToList) list->Clean(destroy);
  _prefabToList.clear();
  _insToList.clear();
}

const PoolObjList* Pool<void>::ListOf(const TemplatePtr& prefab) const {
  auto it = _prefabToList.find(prefab);
  return it == _prefabToList.end() ? nullptr : it->second.get();
}

}  // namespace WexUtility
