/*
 * Counts the taps that land on the help and turns them into a page change or a step back in the
 * menu, which takes the help away.
 */
#include "game/dialogs/ui_guidance.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(UIGuidance, "UIGuidance", ZyUI::UIBehaviour) {
  t.Field("toggleFirst", &UIGuidance::toggleFirst);
  t.Field("toggleSecond", &UIGuidance::toggleSecond);
  t.Field("uIGuidance1", &UIGuidance::uIGuidance1);
  t.Field("uIGuidance2", &UIGuidance::uIGuidance2);
  t.Field("clickCount", &UIGuidance::clickCount);
  t.Method("OnClick", &UIGuidance::OnClick);
  t.Method("OnClose", &UIGuidance::OnClose);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(2, UIGuidance::ReverseUIEvent);

}  // namespace

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void UIGuidance::OnPointerClick(Engine::PointerEventData&) {
  // The old count is compared: the first tap sees 0 and leaves 1, the second sees 1, resets it and
  // closes.
  if (clickCount++ == 1) {
    clickCount = 0;
    OnClose();
  }
  // The closing tap gets here too and sets page 2 again.
  OnClick();
}

void UIGuidance::OnClick() {
  SetShown(toggleFirst, false);
  SetShown(uIGuidance1, false);
  SetShown(toggleSecond, true);
  SetShown(uIGuidance2, true);
}

void UIGuidance::OnClose() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Back(true);
}
