/*
 * Keeps the game objects, the scenes and the creation-ordered list of behaviours, and runs the
 * behaviours' lifecycle. Activity flows from an object down to its children and leads to Awake,
 * OnEnable and OnDisable; RunStart then starts enabled behaviours, and RunUpdate calls those that
 * are started and enabled. User callbacks can create, destroy, move or deactivate objects at
 * nearly any step, so the loops go by index or over copies and check state again after each call.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/routines.h"
#include "engine/core/scene_changes.h"

namespace Engine::Detail {

// The first call also runs Reset, so an active scene exists before any caller sees the world.
World& World::Get() {
  static World* w = [] {
    auto* world = new World();  // never freed: components may outlive static destruction order
    world->Reset();
    return world;
  }();
  return *w;
}

GameObject* World::NewObject(std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  objects_.emplace(go, std::move(owned));
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  go->transform_ = t.get();
  go->components_.push_back(std::move(t));
  // The scene has to be set before AddRoot, which finds the root list through it.
  go->scene_ = activeScene_;
  AddRoot(go);
  return go;
}

// Components that are not behaviours take no part in the frame passes, so they are not listed.
void World::Adopt(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours_.push_back(b);
}

// enableDelivered_ keeps OnEnable and OnDisable in strict alternation. It is set before the
// callback, so a nested call from inside OnEnable does not deliver it twice.
void World::DeliverEnable(Behaviour* b) {
  if (b->enableDelivered_) return;
  b->enableDelivered_ = true;
  SceneChanges::Mark();
  GuardWith([&] { return "OnEnable of " + b->ToString(); }, [&] { b->OnEnable(); });
}

void World::DeliverDisable(Behaviour* b) {
  if (!b->enableDelivered_) return;
  b->enableDelivered_ = false;
  SceneChanges::Mark();
  GuardWith([&] { return "OnDisable of " + b->ToString(); }, [&] { b->OnDisable(); });
  // Cleared after the callback, so OnDisable still runs with its subscriptions in place.
  b->enabledSubscriptions_.clear();
}

// Brings one object's activity in line with its own flag and its parent's; the callbacks of each
// component re-check the state, so a callback may flip it again (the nested call finishes the job).
void World::UpdateActivity(GameObject* go) {
  Transform* p = go->transform_->parent_;
  bool want = go->activeSelf_ && !go->dying_ && (!p || p->gameObject()->activeInHierarchy_);
  if (want == go->activeInHierarchy_) return;
  SceneChanges::Mark();
  // Set before any callback runs, so callbacks see the new state and a nested UpdateActivity
  // compares against it.
  go->activeInHierarchy_ = want;
  // The size is read again on each turn because a callback may add components. The loop stops once
  // a nested call has flipped the state.
  for (size_t i = 0; i < go->components_.size() && go->activeInHierarchy_ == want; ++i) {
    auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
    if (!b) continue;
    if (want) {
      // Awake runs once per behaviour, on the first activation of its object, even if the
      // behaviour itself is disabled; OnEnable waits for enabled_.
      if (!b->awoken_) {
        b->awoken_ = true;
        GuardWith([&] { return "Awake of " + b->ToString(); }, [&] { b->Awake(); });
        // Awake may have deactivated the object or destroyed this component, in which case
        // OnEnable must not follow.
        if (go->activeInHierarchy_ != want || !b->alive()) continue;
      }
      if (b->enabled_) DeliverEnable(b);
    } else {
      DeliverDisable(b);
      if (b->routineCount_) Routines::StopAll(b, Routines::Kind::All);
    }
  }
  // A copy, since callbacks may reparent or destroy children; those no longer alive or no longer
  // under this object are skipped. Each child works from the parent's current flag, so this also
  // holds after a flip.
  std::vector<Transform*> children = go->transform_->children_;
  for (Transform* c : children)
    if (c->alive() && c->parent_ == go->transform_) UpdateActivity(c->gameObject());
}

// Changes only the scene handles. The callers move the subtree's top object between root lists
// themselves.
void World::SetSceneRecursive(GameObject* go, int scene) {
  go->scene_ = scene;
  for (Transform* c : go->transform_->children_) SetSceneRecursive(c->gameObject(), scene);
}

// The result may point into scenes_, so it must not be kept across NewScene, which can reallocate
// that vector.
SceneData* World::FindScene(int handle) {
  if (handle == dontDestroyScene_.handle) return &dontDestroyScene_;
  for (auto& s : scenes_)
    if (s.handle == handle) return &s;
  return nullptr;
}

SceneData& World::ActiveScene() { return *FindScene(activeScene_); }

void World::AddRoot(GameObject* go) {
  if (SceneData* s = FindScene(go->scene_)) s->roots.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
  if (SceneData* s = FindScene(go->scene_)) std::erase(s->roots, go);
}

std::vector<GameObject*> World::AllRoots(bool includeDontDestroy) const {
  std::vector<GameObject*> out;
  for (const auto& s : scenes_) out.insert(out.end(), s.roots.begin(), s.roots.end());
  if (includeDontDestroy) out.insert(out.end(), dontDestroyScene_.roots.begin(), dontDestroyScene_.roots.end());
  return out;
}

// Moves the whole tree that contains go, not just go. RemoveRoot needs the old scene handle and
// AddRoot the new one, so the handles change between the two calls.
void World::DontDestroyOnLoad(GameObject* go) {
  GameObject* root = go->transform_->root()->gameObject();
  if (root->scene_ == dontDestroyScene_.handle) return;
  RemoveRoot(root);
  SetSceneRecursive(root, dontDestroyScene_.handle);
  AddRoot(root);
}

SceneData& World::NewScene(std::string name) {
  scenes_.push_back({nextScene_++, std::move(name), {}});
  return scenes_.back();
}

void World::RunStart() {
  // The size is read on each turn, so a behaviour that is created and enabled inside a Start is
  // started in this same pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->enableDelivered_ || b->gameObject()->dying_) continue;
    b->started_ = true;
    GuardWith([&] { return "Start of " + b->ToString(); }, [&] { b->Start(); });
  }
}

void World::RunUpdate(bool late) {
  // The count is fixed up front, so behaviours added during the pass wait for the next one. The
  // list must not shrink during the pass, since i is checked only against n.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->started_ || !b->enableDelivered_ || b->gameObject()->dying_) continue;
    if (late) GuardWith([&] { return "LateUpdate of " + b->ToString(); }, [&] { b->LateUpdate(); });
    else GuardWith([&] { return "Update of " + b->ToString(); }, [&] { b->Update(); });
  }
}

// Destroyed behaviours leave null slots so that indices stay valid during a pass. Removing the
// slots shifts the later entries, so this belongs between passes.
void World::CompactBehaviours() {
  if (!behavioursHaveHoles_) return;
  std::erase(behaviours_, nullptr);
  behavioursHaveHoles_ = false;
}

void World::Reset() {
  // Everything still alive is destroyed with its callbacks, so singletons clear themselves.
  for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
    DestroyObjectsNow(AllRoots(true));
    RunDestructionPhase();
  }
  Routines::Reset();
  FlushGraveyard();
  objects_.clear();  // anything created during the last teardown pass goes without callbacks
  behaviours_.clear();
  behavioursHaveHoles_ = false;
  pendingObjects_.clear();
  pendingComponents_.clear();
  scenes_.clear();
  pendingScene_.reset();
  // nextScene_ is not rewound, so handles from before the reset match none of the new scenes.
  dontDestroyScene_ = {nextScene_++, "DontDestroyOnLoad", {}};
  activeScene_ = NewScene("Untitled").handle;
  SceneChanges::Mark();
}

}  // namespace Engine::Detail

namespace Engine::Detail {

// Lists each parent before its children. An inactive object ends the walk for its whole subtree,
// since nothing below it can be active in the hierarchy.
std::vector<GameObject*> AllActiveObjects() {
  std::vector<GameObject*> out;
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    if (!go->activeInHierarchy()) return;
    out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i) walk(go->transform()->GetChild(i)->gameObject());
  };
  for (GameObject* root : World::Get().AllRoots(true)) walk(root);
  return out;
}

}  // namespace Engine::Detail
