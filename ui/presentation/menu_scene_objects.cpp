/*
 * Fills the start scene: it makes an event system if none is current, then instantiates the
 * templates in list order. A template that does not load is logged as an error and skipped, so the
 * rest still appear.
 */
#include "ui/presentation/menu_scene_objects.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/event_system.h"
#include "foundation/resources/u_resources.h"

namespace UI {

void AddMenuSceneObjects() {
  if (!Engine::EventSystem::current()) Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  for (const char* path : {"UI/ModMenu", "UI/Black", "UI/WaitTip", "UI/ModTip", "UI/AudioManager"}) {
    auto t = ZyPlugin::Update::UResources::Load<Engine::Template>(path);
    if (!t) {
      Engine::Debug::LogError(std::string("Menu scene: \"") + path + "\" loads nothing");
      continue;
    }
    Engine::Object::Instantiate(t);
  }
}

}  // namespace UI
