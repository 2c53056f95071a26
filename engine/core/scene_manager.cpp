/*
 * Resolves scene handles and carries out scene loads. A Scene holds just an integer that is looked
 * up in the World on each call, so a handle whose scene is not found yields an empty name, no
 * roots and a count of 0. LoadScene only files a request; RunSceneLoadPhase later finds a way to
 * build the scene, tears down the old objects, builds the new ones and raises sceneLoaded.
 */
#include "engine/core/scene_manager.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/resource_loaders.h"
#include "engine/core/template.h"
#include "engine/core/world.h"

namespace Engine {

using Detail::World;

namespace {
std::map<std::string, std::function<void()>>& Builders() {
  static std::map<std::string, std::function<void()>> b;
  return b;
}
// name() returns a reference, so the not-found case needs a string that outlives the call.
const std::string kNoName;
}  // namespace

bool Scene::IsValid() const { return World::Get().FindScene(handle_) != nullptr; }
bool Scene::isLoaded() const { return IsValid(); }

const std::string& Scene::name() const {
  auto* s = World::Get().FindScene(handle_);
  return s ? s->name : kNoName;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* s = World::Get().FindScene(handle_);
  return s ? s->roots : std::vector<GameObject*>();
}

int Scene::rootCount() const {
  auto* s = World::Get().FindScene(handle_);
  return s ? static_cast<int>(s->roots.size()) : 0;
}

void SceneManager::LoadScene(const std::string& name) { World::Get().RequestSceneLoad(name); }
Scene SceneManager::GetActiveScene() { return Scene(World::Get().activeScene()); }
int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = World::Get().scenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index].handle);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : World::Get().scenes())
    if (s.name == name) return Scene(s.handle);
  return Scene();
}

void SceneManager::RegisterBuilder(const std::string& name, std::function<void()> build) {
  Builders()[name] = std::move(build);
}

Event<Scene>& SceneManager::sceneLoaded() {
  static Event<Scene> e;
  return e;
}

namespace Detail {

void World::RunSceneLoadPhase() {
  if (!pendingScene_) return;
  // The request is taken out before callbacks run, so clearing it cannot wipe a new one made
  // during teardown or building.
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  std::function<void()> build;
  if (auto it = Builders().find(name); it != Builders().end()) {
    // A registered builder wins over a scene file of the same name. It is copied, so the builder
    // can re-register its own name while running.
    build = it->second;
  } else if (auto asset = ResourceLoaders::Load<SceneAsset>(name); asset && asset->objects) {
    // The captured shared_ptr keeps the template alive until the build is done.
    build = [t = asset->objects] { t->InstantiateAll(nullptr); };
  } else {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: no builder is registered and no scene file was found");
    // Leaving before anything is destroyed keeps the current scene when the name is unknown.
    return;
  }
  DestroyObjectsNow(AllRoots(false));
  RunDestructionPhase();
  scenes_.clear();
  // The new scene must be active before build runs, because created objects go into the active
  // scene.
  activeScene_ = NewScene(name).handle;
  Guard("building scene " + name, build);
  SceneManager::sceneLoaded().Invoke(Scene(activeScene_));
}

}  // namespace Detail
}  // namespace Engine
