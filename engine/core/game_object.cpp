/*
 * Objects and components are created, found, activated and attached here, while World owns the
 * objects and delivers enable and disable. A component gets its gameObject_ and its place in the
 * list first, then Awake, then the enable step, and the state is checked again in between because
 * user callbacks may change it. Destruction and routines are passed on to World and Routines.
 * Structural changes call SceneChanges::Mark.
 */
#include "engine/core/game_object.h"

#include <atomic>
#include <cxxabi.h>

#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/scene_changes.h"
#include "engine/core/registry.h"
#include "engine/core/routines.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace Engine {

using Detail::World;

namespace {
int64_t NextId() {
  static int64_t next = 0;
  return ++next;
}

std::string Demangle(const char* name) {
  int status = 0;
  char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  // When demangling fails the raw name is returned. The buffer comes from malloc, hence free,
  // which also accepts null.
  std::string out = status == 0 && d ? d : name;
  std::free(d);
  return out;
}
}  // namespace

// ---- Object ----

Object::Object() : token_(std::make_shared<LifeToken>()), id_(NextId()) {}
// The token is shared, so its other holders can still read alive after this memory is gone.
Object::~Object() { token_->alive = false; }

std::string Object::TypeName() const {
  // typeid(*this) gives the dynamic type, so a derived component reports its own registered name.
  if (const TypeInfo* t = Registry::Find(typeid(*this))) return t->name;
  return Demangle(typeid(*this).name());
}

std::string Object::ToString() const { return name() + " (" + TypeName() + ")"; }

void Object::Destroy(Object* obj) { World::Get().RequestDestroy(obj); }
void Object::DestroyImmediate(Object* obj) { World::Get().DestroyNow(obj); }

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !obj->alive()) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) go = static_cast<Component*>(obj)->gameObject();
  World::Get().DontDestroyOnLoad(go);
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Get().NewObject(std::move(name)); }

// A name without a slash is searched depth first through each active tree. For "A/B/C" a root must
// be called "A", and its transform looks up "B/C". If that fails, the next root is tried, so
// several roots may share a name.
GameObject* GameObject::Find(std::string_view path) {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::function<GameObject*(GameObject*)> search = [&](GameObject* go) -> GameObject* {
    // An inactive object hides its whole subtree, so the search does not descend into it.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == path) return go;
    for (Transform* c : go->transform()->children_)
      if (GameObject* f = search(c->gameObject())) return f;
    return nullptr;
  };
  for (GameObject* root : World::Get().AllRoots(true)) {
    if (slash == std::string_view::npos) {
      if (GameObject* f = search(root)) return f;
      continue;
    }
    if (root->name() != first || !root->activeInHierarchy()) continue;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

Scene GameObject::scene() const { return Scene(scene_); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError(ToString() + ": layer " + std::to_string(layer) + " is outside 0..31, it stays in layer " +
                    std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Changes this object's own flag only; UpdateActivity works out the effect on the hierarchy,
  // since an inactive parent can still keep it inactive.
  activeSelf_ = active;
  World::Get().UpdateActivity(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> owned) {
  Component* c = owned.get();
  // Set before Awake, which may already call gameObject() or name().
  c->gameObject_ = this;
  SceneChanges::Mark();
  components_.push_back(std::move(owned));
  World::Get().Adopt(c);
  auto* b = dynamic_cast<Behaviour*>(c);
  if (b && activeInHierarchy_ && !dying_) {
    // Marked before the call, so an Awake that toggles its own enabled state cannot run Awake a
    // second time. On an inactive object the flag stays false.
    b->awoken_ = true;
    GuardWith([&] { return "Awake of " + b->ToString(); }, [&] { b->Awake(); });
    // Awake may have destroyed or disabled the component or deactivated the object, and in each
    // case the enable step must be skipped.
    if (b->alive() && b->enabled_ && activeInHierarchy_) World::Get().DeliverEnable(b);
  }
  return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* t = Registry::Find(typeName);
  if (!t || !t->create) {
    Debug::LogError("AddComponent: \"" + std::string(typeName) + "\" is " +
                    (t ? "not a creatable component type" : "not a registered component type"));
    return nullptr;
  }
  auto c = t->create();
  // An object has one transform, so a transform type replaces the current one instead of being
  // appended. release() hands ownership over for the cast to the derived type.
  if (t->isTransform) return ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(c.release())));
  return Attach(std::move(c));
}

// Swaps in a new transform while keeping the local placement, the parent, the children and the
// position among siblings.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> owned) {
  Transform* old = transform_;
  Transform* t = owned.get();
  SceneChanges::Mark();
  t->gameObject_ = this;
  t->localPosition_ = old->localPosition_;
  t->localRotation_ = old->localRotation_;
  t->localScale_ = old->localScale_;
  t->parent_ = old->parent_;
  t->children_ = std::move(old->children_);
  // Children hold raw parent pointers, which would otherwise still point at the old transform.
  for (Transform* c : t->children_) c->parent_ = t;
  if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
  old->parent_ = nullptr;
  old->lifeToken()->alive = false;
  // The transform occupies the first slot of components_, and transform_ must point to that same
  // element, so both are updated together.
  auto& slot = components_.front();
  std::unique_ptr<Component> dead = std::move(slot);
  slot = std::move(owned);
  transform_ = t;
  // The old transform is already marked dead; World takes ownership of it instead of it being
  // freed here, where callers may still hold its pointer.
  World::Get().Retired(std::move(dead));
  return t;
}

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

void GameObject::SendRectTransformDimensionsChange() {
  // Indexed because a callback may add components and reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()); b && b->enableDelivered_)
      GuardWith([&] { return "OnRectTransformDimensionsChange of " + b->ToString(); }, [&] { b->OnRectTransformDimensionsChange(); });
}

// ---- Component, Behaviour ----

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  GameObject* go = gameObject();
  // While the object is inactive or dying only the flag is stored and no callback runs.
  if (!go->activeInHierarchy() || go->dying_) return;
  if (on) {
    if (!awoken_) {
      awoken_ = true;
      GuardWith([&] { return "Awake of " + ToString(); }, [&] { Awake(); });
    }
    // Checked again because Awake may have switched the component off or deactivated its object.
    if (enabled_ && go->activeInHierarchy()) World::Get().DeliverEnable(this);
  } else {
    World::Get().DeliverDisable(this);
  }
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return Detail::Routines::Start(this, std::move(routine)); }
void Behaviour::StopCoroutine(const Coroutine& routine) { Detail::Routines::Stop(routine); }
// Restricted to the Coroutines kind, so pending Invoke calls survive, whereas destruction uses
// Kind::All.
void Behaviour::StopAllCoroutines() { Detail::Routines::StopAll(this, Detail::Routines::Kind::Coroutines); }

}  // namespace Engine
