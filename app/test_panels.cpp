/*
 * Each load of the "Menu" scene while the switch is on creates an object whose TestPanelsOpener
 * looks every frame for the difficulty menu, shows MainBoard once and destroys that object. The
 * subscription is held in Switch(), which the reset handler empties.
 */
#include "app/test_panels.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "game/shell/main_board.h"
#include "game/shell/main_game_board.h"
#include "game/shell/mod_menu.h"

namespace App {
namespace {

// Opens the panel when the difficulty menu is the top group, then goes.
class TestPanelsOpener : public Engine::Behaviour {
 protected:
  void Update() override {
    ModMenu* menu = ModMenu::Ins();
    // The menu may not be built yet, so the frame is skipped; the empty() tests must come first,
    // as back() on an empty container is undefined.
    if (!MainGameBoard::Ins() || !menu || menu->Pages.empty() || menu->Pages.back()->Groups.empty()) return;
    if (menu->Pages.back()->Groups.back() != MainGameBoard::Group) return;
    MainBoard::Show();
    Engine::Object::Destroy(gameObject());
  }
};

Engine::Subscription& Switch() {
  static Engine::Subscription s;
  return s;
}

[[maybe_unused]] const bool kResetSwitch = [] {
  Engine::AddResetHandler([] { Switch() = Engine::Subscription(); });
  return true;
}();

}  // namespace

void EnableTestPanels() {
  Switch() = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene) {
    if (scene.name() == "Menu") Engine::GameObject::Create("TestPanels")->AddComponent<TestPanelsOpener>();
  });
}

}  // namespace App

ENGINE_REGISTER(App::TestPanelsOpener, "TestPanelsOpener", Engine::Behaviour) {}
