#include "app/start_scene.h"

#include "engine/core/engine.h"
#include "game/shell/menu_scene.h"

namespace App {

void RegisterStartScene() { Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene); }

}  // namespace App
