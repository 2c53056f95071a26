#include "app/start_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/shell/menu_scene.h"
#include "services/ads/ad_manager.h"

namespace App {

void RegisterStartScene() {
  Engine::SceneManager::RegisterBuilder("Menu", [] {
    BuildMenuScene();
    // The interstitial pacing comes with the start scene; its layer sits above the menu shell's.
    Engine::GameObject::Create("AdManager")->AddComponent<GameClient::AdManager>();
  });
}

}  // namespace App
