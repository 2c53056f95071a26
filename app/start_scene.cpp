#include "app/start_scene.h"

#include "client/client.h"
#include "client/client_config.h"
#include "client/utility.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "focus/focus_manager.h"
#include "foundation/resources/u_resources.h"
#include "game/shell/menu_scene.h"

namespace App {

namespace {

using ZyPlugin::Focus::FocusManager;

// While remote control is on, a back press that some cancel item will answer on its release is
// that item's: the quit dialog does not open beside it.
void TakeBackKeyForFocus(bool& taken) {
  FocusManager* m = FocusManager::Find();
  if (m && m->Enable() && m->HasCancelItems()) taken = true;
}

// Switches remote control on in a TV build once the host has read the build configuration; the
// host's start-up waits a frame, so this comes before the difficulty menu opens.
class TVFocusSwitch : public Engine::Behaviour {
 protected:
  void Update() override {
    GameClient::Client* host = GameClient::Client::Ins();
    if (!host || !host->Config) return;
    const bool tv = host->Config->TVMode;
    GameClient::Utility::ReturnIsBackKey = !tv;
    if (tv) {
      FocusManager::Ins()->SetEnable(true);
      static Engine::Subscription backKey = GameClient::Utility::OnBackKey.Subscribe(&TakeBackKeyForFocus);
      if (auto finger = ZyPlugin::Update::UResources::Load<Engine::Template>("UI/FocusFinger"))
        Engine::Object::Instantiate(finger);
      else
        Engine::Debug::LogError("Menu scene: \"UI/FocusFinger\" loads nothing");
    }
    Engine::Object::Destroy(gameObject());
  }
};

void BuildStartScene() {
  BuildMenuScene();
  Engine::GameObject::Create("TVFocusSwitch")->AddComponent<TVFocusSwitch>();
}

}  // namespace

void RegisterStartScene() { Engine::SceneManager::RegisterBuilder("Menu", BuildStartScene); }

}  // namespace App
