// Cloning a live tree through the registry: the same structure, every registered field copied,
// references that point into the original tree pointed at the copy. Unregistered components
// cannot be copied and are left out with an error.
#include <unordered_map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

// Works in two passes: Copy builds the objects and components and records original-to-copy pairs,
// then CopyFields fills the fields. A reference to something later in the tree can only be
// resolved once the whole map exists.
class Cloner : public CloneContext {
 public:
  GameObject* Copy(const GameObject* orig, Transform* parent, bool root) {
    GameObject* go = GameObject::Create(orig->name());
    // The root stays inactive while the tree is built, so callbacks such as Awake do not run
    // before the fields are copied; children keep their own flag beneath it.
    if (root) go->SetActive(false);
    else Detail::World::Get().SetActiveSelfSilently(go, orig->activeSelf());
    if (parent) go->transform()->SetParent(parent, false);
    go->SetLayer(orig->layer());
    const Transform* ot = orig->transform();
    // A transform of a derived type is added by its registered name, so go->transform() has to be
    // read again afterwards for the mapping.
    if (typeid(*ot) != typeid(Transform)) {
      const TypeInfo* tt = Registry::Find(typeid(*ot));
      if (tt && tt->create) go->AddComponent(tt->name);
      else Debug::LogError("Instantiate: the transform type of \"" + orig->name() + "\" is not registered");
    }
    Map(ot, go->transform());
    for (Component* c : orig->GetAllComponents()) {
      if (c == ot || !c->alive()) continue;
      const TypeInfo* t = Registry::Find(typeid(*c));
      if (!t || !t->create) {
        Debug::LogError("Instantiate: " + c->ToString() + " is not a registered component type; left out of the copy");
        continue;
      }
      Component* copy = go->AddComponent(t->name);
      if (auto* b = dynamic_cast<Behaviour*>(c)) static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
      Map(c, copy);
    }
    map_[orig] = go;
    for (int i = 0; i < ot->childCount(); ++i) Copy(ot->GetChild(i)->gameObject(), go->transform(), false);
    return go;
  }

  void CopyFields() {
    for (auto& [orig, copy] : pairs_) {
      const TypeInfo* t = Registry::Find(typeid(*orig));
      // Copy lets only transforms through unregistered, so the plain Transform fields can serve as
      // the fallback.
      if (!t) t = Registry::Of<Transform>();
      for (const FieldInfo* f : t->AllFields()) f->copy(*orig, *copy, *this);
    }
  }

  Object* Counterpart(const Object* original) const override {
    // Null tells the caller that the object has no copy, as with anything outside the cloned tree.
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  void Map(const Component* orig, Component* copy) {
    map_[orig] = copy;
    pairs_.emplace_back(orig, copy);
  }

  std::unordered_map<const Object*, Object*> map_;
  std::vector<std::pair<const Component*, Component*>> pairs_;
};

}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original || !original->alive()) {
    Debug::LogError("Instantiate: the original object is null or destroyed");
    return nullptr;
  }
  Cloner cloner;
  GameObject* copy = cloner.Copy(original, parent, true);
  cloner.CopyFields();
  // Done after CopyFields, so that copied transform fields cannot overwrite the world pose set
  // here.
  if (worldPositionStays && parent) {
    copy->transform()->SetPosition(original->transform()->position());
    copy->transform()->SetRotation(original->transform()->rotation());
  }
  // Activation comes last, when structure, fields and pose are complete. An inactive original
  // gives an inactive copy.
  copy->SetActive(original->activeSelf());
  return copy;
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* copy = Instantiate(original, parent, false);
  if (copy) {
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
  }
  return copy;
}

namespace Detail {

// The component of `copy` that stands where `c` stands in `original`: same child path, and the
// same ordinal among components of its exact type.
Component* CloneCounterpart(const GameObject* original, const GameObject* copy, const Component* c) {
  // Indexes are gathered from the component upwards: for child 0 of child 2 the path is {0, 2}, so
  // it is walked in reverse, 2 and then 0.
  std::vector<int> path;
  for (const Transform* t = c->transform(); t && t != original->transform(); t = t->parent()) path.push_back(t->GetSiblingIndex());
  const Transform* ct = copy->transform();
  for (auto it = path.rbegin(); it != path.rend() && ct; ++it) ct = ct->GetChild(*it);
  if (!ct) return nullptr;
  // Counts the components of the same type ahead of c: for the second of two AudioSources it is 1,
  // so the search below passes one match and returns the next.
  int ordinal = 0;
  for (Component* x : c->gameObject()->GetAllComponents()) {
    if (x == c) break;
    if (typeid(*x) == typeid(*c)) ++ordinal;
  }
  for (Component* x : ct->gameObject()->GetAllComponents())
    if (typeid(*x) == typeid(*c) && ordinal-- == 0) return x;
  return nullptr;
}

}  // namespace Detail
}  // namespace Engine
