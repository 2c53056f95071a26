#include "app/start_scene.h"

#include "engine/assets/resources.h"
#include "engine/core/engine.h"

namespace App {
namespace {

class StartupLog : public Engine::Behaviour {
 protected:
  void Start() override { Engine::Debug::Log("Menu scene started"); }
};

}  // namespace

void RegisterStartScene() {
  if (!Engine::Resources::FindFile("Menu", ".scene.json").empty()) return;
  Engine::SceneManager::RegisterBuilder("Menu", [] { Engine::GameObject::Create("Menu")->AddComponent<StartupLog>(); });
}

}  // namespace App
