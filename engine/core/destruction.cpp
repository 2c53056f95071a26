// Destruction: OnDisable on every component of the destroyed trees while all are alive, then
// OnDestroy on all, then the objects leave the hierarchy and their Refs turn false. Memory is
// released only between frame phases, so a callback that destroys its own object stays valid.
#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/routines.h"
#include "engine/core/scene_changes.h"
#include "engine/core/world.h"

namespace Engine::Detail {

// Queues the object for RunDestructionPhase and runs no callbacks. destroyPending_ makes a second
// request for the same object a no-op.
void World::RequestDestroy(Object* obj) {
  if (!obj || !obj->alive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->destroyPending_ || go->dying_) return;
    go->destroyPending_ = true;
    pendingObjects_.push_back(go);
    return;
  }
  auto* c = static_cast<Component*>(obj);
  // Refused because the rest of the code uses go->transform_ without a null check, for instance
  // when CollectTree walks the children.
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform of \"" + c->name() + "\" is not allowed; destroy the GameObject");
    return;
  }
  if (c->destroyPending_) return;
  c->destroyPending_ = true;
  pendingComponents_.push_back(c);
}

// Runs the callbacks before returning, unlike RequestDestroy, but memory is still kept until
// FlushGraveyard.
void World::DestroyNow(Object* obj) {
  if (!obj || !obj->alive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    // An OnDisable or OnDestroy that destroys its own object again arrives here with dying_ set
    // and must not start over.
    if (!go->dying_) DestroyObjectsNow({go});
    return;
  }
  auto* c = static_cast<Component*>(obj);
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform of \"" + c->name() + "\" is not allowed; destroy the GameObject");
    return;
  }
  DestroyComponentNow(c);
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
  if (go->dying_) return;
  // Set before descending, so an object enters the list once even if its tree is requested twice.
  // With roots {A, B} and B a child of A, A's walk marks B, the caller's loop skips B, and only A
  // becomes a tree root.
  go->dying_ = true;
  out.push_back(go);
  for (Transform* c : go->transform_->children_) CollectTree(c->gameObject(), out);
}

void World::DestroyObjectsNow(std::vector<GameObject*> roots) {
  std::vector<GameObject*> all;
  std::vector<GameObject*> treeRoots;
  for (GameObject* r : roots) {
    if (!r->alive() || r->dying_) continue;
    treeRoots.push_back(r);
    CollectTree(r, all);
  }
  // Cleared on the whole tree before any callback, so each callback sees every object of it as
  // inactive, and Attach does not wake a component added from here on.
  for (GameObject* go : all) go->activeInHierarchy_ = false;
  // Looping by index with a fresh size() matters: a callback may add a component, which can
  // reallocate components_ and would invalidate iterators.
  for (GameObject* go : all)
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
        DeliverDisable(b);
        // Comes after DeliverDisable so that routines started by OnDisable are stopped as well.
        if (b->routineCount_) Routines::StopAll(b, Routines::Kind::All);
      }
  // A second pass, so OnDestroy runs when the whole tree has had its OnDisable. Behaviours that
  // were never awoken get no OnDestroy.
  for (GameObject* go : all)
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get()); b && b->awoken_)
        GuardWith([&] { return "OnDestroy of " + b->ToString(); }, [&] { b->OnDestroy(); });
  // Children attached during those callbacks go with their parent.
  std::vector<GameObject*> late;
  for (GameObject* go : all)
    for (Transform* c : go->transform_->children_)
      if (!c->gameObject()->dying_) late.push_back(c->gameObject());
  if (!late.empty()) DestroyObjectsNow(std::move(late));
  // Only the tops are unlinked, since links inside a tree go away with it. A parent that is itself
  // dying is not notified.
  for (GameObject* r : treeRoots) {
    Transform* p = r->transform_->parent_;
    if (p) {
      std::erase(p->children_, r->transform_);
      r->transform_->parent_ = nullptr;
      if (p->alive() && !p->gameObject()->dying_) p->NotifyChildrenChanged();
    } else {
      RemoveRoot(r);
    }
  }
  for (GameObject* go : all) Retire(go);
}

// Takes one object of a destroyed tree out of the world; its memory waits for FlushGraveyard.
void World::Retire(GameObject* go) {
  SceneChanges::Mark();
  for (auto& c : go->components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      // Catches routines that OnDestroy started after the earlier StopAll.
      if (b->routineCount_) Routines::StopAll(b, Routines::Kind::All);
      b->subscriptions_.clear();
      b->enabledSubscriptions_.clear();
      auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
      // The slot is nulled instead of erased so the other entries keep their index; the flag
      // records that there are gaps.
      if (it != behaviours_.end()) *it = nullptr, behavioursHaveHoles_ = true;
    }
    c->lifeToken()->alive = false;
  }
  go->lifeToken()->alive = false;
  auto it = objects_.find(go);
  if (it != objects_.end()) {
    // Ownership moves to the graveyard, so raw pointers to the object stay readable until the
    // flush although alive() is already false.
    graveyard_.push_back(std::move(it->second));
    objects_.erase(it);
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject();
  if (!c->alive() || !go) return;
  SceneChanges::Mark();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    DeliverDisable(b);
    if (b->routineCount_) Routines::StopAll(b, Routines::Kind::All);
    if (b->awoken_) GuardWith([&] { return "OnDestroy of " + b->ToString(); }, [&] { b->OnDestroy(); });
    // OnDestroy may have started new routines, so they are stopped a second time before the
    // component is marked dead.
    if (b->routineCount_) Routines::StopAll(b, Routines::Kind::All);
    b->subscriptions_.clear();
    b->enabledSubscriptions_.clear();
    auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
    if (it != behaviours_.end()) *it = nullptr, behavioursHaveHoles_ = true;
  }
  c->lifeToken()->alive = false;
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      // The component is kept, not freed, because one of its own methods may still be on the call
      // stack.
      deadComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void World::RunDestructionPhase() {
  // Callbacks may call Destroy and refill the queues, so the loop runs until both are empty.
  // Exchanging each queue for an empty one lets those requests append without disturbing the
  // vector being walked.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto comps = std::exchange(pendingComponents_, {});
    for (Component* c : comps)
      if (c->alive() && !c->gameObject()->dying_) DestroyComponentNow(c);
    auto objs = std::exchange(pendingObjects_, {});
    DestroyObjectsNow(std::move(objs));
  }
  FlushGraveyard();
}

void World::FlushGraveyard() {
  // Freeing runs destructors that may release Refs or subscriptions; take the lists first.
  auto objs = std::move(graveyard_);
  auto comps = std::move(deadComponents_);
  // A moved-from vector has an unspecified state, so both are cleared to be ready for whatever the
  // destructors below may add.
  graveyard_.clear();
  deadComponents_.clear();
  comps.clear();
  objs.clear();
  CompactBehaviours();
}

}  // namespace Engine::Detail
