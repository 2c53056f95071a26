/*
 * Declares the single store of objects, behaviours and scenes that the rest of the engine core
 * works on. Objects are owned here and referred to elsewhere by raw pointer. Destruction and scene
 * loads are requested first and carried out by separate phase methods, so a callback can ask for
 * either in the middle of a frame pass.
 */
#pragma once
// Internal to engine/core: the state behind GameObject, the frame loop and scenes.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"

namespace Engine::Detail {

// One scene: its handle, its name and its parentless objects in sibling order. Objects further
// down are reached through their transforms.
struct SceneData {
  int handle = 0;
  std::string name;
  std::vector<GameObject*> roots;
};

class World {
 public:
  static World& Get();

  // Objects.
  GameObject* NewObject(std::string name);
  void Adopt(Component* c);
  void UpdateActivity(GameObject* go);
  // Changes only the object's own flag. No callback runs and activeInHierarchy_ stays as it was
  // until UpdateActivity is called.
  void SetActiveSelfSilently(GameObject* go, bool active) { go->activeSelf_ = active; }
  void DeliverEnable(Behaviour* b);
  void DeliverDisable(Behaviour* b);
  void SetSceneRecursive(GameObject* go, int scene);
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);

  // Destruction.
  void RequestDestroy(Object* obj);
  void DestroyNow(Object* obj);
  void DestroyObjectsNow(std::vector<GameObject*> roots);
  void RunDestructionPhase();
  // Takes ownership of a removed component, so pointers to it held further up the call stack stay
  // valid while it is kept here.
  void Retired(std::unique_ptr<Component> c) { deadComponents_.push_back(std::move(c)); }
  void FlushGraveyard();

  // Frame passes over behaviours in creation order.
  void RunStart();
  void RunUpdate(bool late);
  template <class F>
  void ForEachActiveBehaviour(F&& fn) {
    // n leaves out behaviours added by fn, and the second bound covers fn making the list shorter,
    // for example through Reset.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->enableDelivered_ && !b->gameObject()->dying_) fn(b);
    }
  }

  static void CallPause(Behaviour* b, bool paused) { b->OnApplicationPause(paused); }
  static void CallQuit(Behaviour* b) { b->OnApplicationQuit(); }

  // Scenes.
  SceneData* FindScene(int handle);
  SceneData& ActiveScene();
  int activeScene() const { return activeScene_; }
  int dontDestroyScene() const { return dontDestroyScene_.handle; }
  std::vector<SceneData>& scenes() { return scenes_; }
  std::vector<GameObject*> AllRoots(bool includeDontDestroy) const;
  // Only records the name; a second request before the load phase replaces the first.
  void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
  void RunSceneLoadPhase();
  void DontDestroyOnLoad(GameObject* go);

  void Reset();

 private:
  void CollectTree(GameObject* go, std::vector<GameObject*>& out);
  void Retire(GameObject* go);
  void DestroyComponentNow(Component* c);
  void CompactBehaviours();
  SceneData& NewScene(std::string name);

  // Owns each object under its own address, so the owner can be looked up from a raw pointer.
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // creation order; null once destroyed
  // True while behaviours_ may contain null slots; it lets CompactBehaviours return without a
  // scan.
  bool behavioursHaveHoles_ = false;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<SceneData> scenes_;
  // Kept apart from scenes_, so walking the ordinary scenes does not reach its objects.
  SceneData dontDestroyScene_;
  int activeScene_ = 0;
  // Starts at 1, so after Reset no scene has the default handle 0.
  int nextScene_ = 1;
  std::optional<std::string> pendingScene_;

  friend class Engine::GameObject;
};

}  // namespace Engine::Detail
