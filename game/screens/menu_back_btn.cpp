#include "game/screens/menu_back_btn.h"

#include "client/utility.h"
#include "engine/core/registry.h"
#include "focus/focus_manager.h"
#include "ui/stack/ui_mod.h"

ENGINE_REGISTER(MenuBackBtn, "MenuBackBtn", Engine::Behaviour) { t.Field("destroy", &MenuBackBtn::destroy); }

void MenuBackBtn::OnPointerClick(Engine::PointerEventData&) { Back(); }

void MenuBackBtn::OnEnable() { ListenWhileEnabled(GameClient::Utility::OnBackKey, [this](bool& taken) { OnBackKey(taken); }); }

void MenuBackBtn::OnBackKey(bool& taken) {
  // Under remote control the button's cancel item answers Back, on the release.
  if (ZyPlugin::Focus::FocusManager::IsEnabled()) return;
  if (taken || !GameClient::Utility::BackKeyDown() || !OnTopGroup()) return;
  taken = true;
  Back();
}

// A button under a dialog, or on a screen below the top one, leaves the key to what is on top.
bool MenuBackBtn::OnTopGroup() const {
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  if (!menu || menu->Pages.empty() || menu->Pages.back()->Groups.empty()) return false;
  for (const ZyUI::UIItem& item : menu->Pages.back()->Groups.back()->Items)
    for (Engine::Transform* t = transform(); t && item.Instance; t = t->parent())
      if (t->gameObject() == item.Instance.get()) return true;
  return false;
}

bool MenuBackBtn::Back() {
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  if (!menu || menu->Pages.empty() || menu->Pages.back()->Groups.empty()) return false;
  // The difficulty menu (MainGameBoard::Group) is the first group the stack ever gets.
  if (menu->Pages.size() == 1 && menu->Pages.front()->Groups.size() == 1) return false;
  menu->Back(destroy);
  return true;
}
