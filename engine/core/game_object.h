#pragma once
// GameObject: a named node of the scene with a Transform and components in order.
// The engine owns it; keep Ref<GameObject> across frames.
//   GameObject* go = GameObject::Create("Board");        // in the active scene, active, layer 0
//   auto* cell = go->AddComponent<UICell>();              // Awake/OnEnable now if active
//   go->transform()->SetParent(parentTransform, false);
//   go->SetActive(false);                                 // OnDisable below it; routines stop
//   Object::Destroy(go);                                  // at the end of the frame
//   GameObject::Find("Canvas/Board")                      // active objects, by name or root path
// Re-entrant: a callback may change activity, add components or destroy objects.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Engine {

class Scene;
class Template;

class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject");
  // Active objects only: a root name, or "Root/child/..." path.
  static GameObject* Find(std::string_view nameOrPath);

  const std::string& name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  // 0..31; any other value is logged and the layer stays.
  void SetLayer(int layer);
  Transform* transform() const { return transform_; }
  Scene scene() const;
  // Destroy() was called and the end of the frame has not come yet.
  bool IsDestroyPending() const { return destroyPending_; }

  // Adds a T; a Transform-derived T replaces the current transform instead.
  template <class T>
  T* AddComponent();
  // By registered type name; null (with an error log) when unknown or not creatable.
  Component* AddComponent(std::string_view typeName);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetOrAddComponent();
  // Components in order, the transform first.
  std::vector<Component*> GetAllComponents() const;

  // Runs OnRectTransformDimensionsChange on this object's active behaviours (UI layer).
  void SendRectTransformDimensionsChange();

  ~GameObject() override;

 private:
  friend class Detail::World;
  friend class Transform;
  friend class Behaviour;
  explicit GameObject(std::string name);
  Component* Attach(std::unique_ptr<Component> c);
  Transform* ReplaceTransform(std::unique_ptr<Transform> t);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dying_ = false;  // in its destruction sequence: activity no longer changes
  int layer_ = 0;
  int scene_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must be a Component");
  if constexpr (std::is_base_of_v<Transform, T>) {
    return static_cast<T*>(ReplaceTransform(std::make_unique<T>()));
  } else {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (int i = 0; i < transform_->childCount(); ++i)
    if (T* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  out = GetComponents<T>();
  for (int i = 0; i < transform_->childCount(); ++i) {
    auto more = transform_->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// The first component of type T on an active object, across every loaded scene.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

namespace Detail {
std::vector<GameObject*> AllActiveObjects();
}

template <class T>
T* FindObjectOfType() {
  for (GameObject* go : Detail::AllActiveObjects())
    if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* go : Detail::AllActiveObjects()) {
    auto more = go->GetComponents<T>();
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace Engine

namespace Engine {

namespace Detail {
Component* CloneCounterpart(const GameObject* original, const GameObject* copy, const Component* c);
}

template <class T>
  requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* original, Transform* parent) {
  if (!original) return nullptr;
  GameObject* copy = Instantiate(original->gameObject(), parent);
  return copy ? dynamic_cast<T*>(Detail::CloneCounterpart(original->gameObject(), copy, original)) : nullptr;
}

}  // namespace Engine
