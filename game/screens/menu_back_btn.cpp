#include "game/screens/menu_back_btn.h"

#include "client/client.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "ui/stack/ui_mod.h"


ENGINE_REGISTER(MenuBackBtn, "MenuBackBtn", Engine::Behaviour) { t.Field("destroy", &MenuBackBtn::destroy); }

namespace {

// Utility's back-key check opens the quit dialog once start-up is complete, unless the Android
// side takes the key; while it does, the key is its alone.
bool QuitDialogTakesKey() {
  return GameClient::Client::IsInited() && !GameClient::Client::Ins()->Config->SupportQuit;
}

}  // namespace

void MenuBackBtn::OnPointerClick(Engine::PointerEventData&) { Back(); }

void MenuBackBtn::Update() {
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return;
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || QuitDialogTakesKey()) return;
  Back();
}

bool MenuBackBtn::Back() {
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  if (!menu || menu->Pages.empty() || menu->Pages.back()->Groups.empty()) return false;
  // The difficulty menu (MainGameBoard::Group) is the first group the stack ever gets.
  if (menu->Pages.size() == 1 && menu->Pages.front()->Groups.size() == 1) return false;
  menu->Back(destroy);
  return true;
}
