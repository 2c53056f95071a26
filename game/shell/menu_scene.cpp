/*
 * Fills the start scene with the background, the presentation objects, the utility and the ad
 * manager. A background template that fails to load is logged, and the other objects are still
 * created.
 */
#include "game/shell/menu_scene.h"

#include "client/utility.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "game/ads/ad_manager.h"
#include "foundation/resources/u_resources.h"
#include "ui/presentation/menu_scene_objects.h"

void BuildMenuScene() {
  if (auto bg = ZyPlugin::Update::UResources::Load<Engine::Template>("UI/MainBG")) Engine::Object::Instantiate(bg);
  else Engine::Debug::LogError("Menu scene: \"UI/MainBG\" loads nothing");
  UI::AddMenuSceneObjects();
  Engine::GameObject::Create("Utility")->AddComponent<GameClient::Utility>();
  Engine::GameObject::Create("AdManager")->AddComponent<GameClient::AdManager>();
}
