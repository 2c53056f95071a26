#include "app/start_scene.h"

#include "client/stand_ins/menu_start_up.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"

namespace App {

void RegisterStartScene() {
  if (!Engine::Resources::FindFile("Menu", ".scene.json").empty()) return;
  Engine::SceneManager::RegisterBuilder("Menu", GameClient::BuildMenuScene);
}

}  // namespace App
