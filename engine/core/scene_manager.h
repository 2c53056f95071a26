#pragma once
// Scenes. A scene is built by a registered C++ builder or from the resource "<name>.scene.json"
// (a template with several roots, see template.h), loaded through ResourceLoaders.
//   SceneManager::RegisterBuilder("Menu", [] { GameObject::Create("Menu")->AddComponent<Shell>(); });
//   SceneManager::LoadScene("Menu");    // at the end of this frame: every root of the loaded scenes
//                                       // is destroyed, except DontDestroyOnLoad ones, then the new
//                                       // scene is built and sceneLoaded() is raised
//   SceneManager::GetActiveScene().GetRootGameObjects()
// New objects go into the active scene. DontDestroyOnLoad objects sit in a scene of their own,
// which sceneCount()/GetSceneAt() leave out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

class GameObject;
class Template;
namespace Detail {
class World;
}

class Scene {
 public:
  Scene() = default;
  bool IsValid() const;
  bool isLoaded() const;
  const std::string& name() const;
  int handle() const { return handle_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;
  bool operator==(const Scene&) const = default;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Detail::World;
  explicit Scene(int handle) : handle_(handle) {}
  int handle_ = 0;
};

// The loaded form of "<name>.scene.json".
struct SceneAsset {
  std::shared_ptr<Template> objects;
};

class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static Scene GetActiveScene();
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);
  // Replaces any builder of that name; builders survive TestWorld resets.
  static void RegisterBuilder(const std::string& name, std::function<void()> build);
  static Event<Scene>& sceneLoaded();
};

}  // namespace Engine
