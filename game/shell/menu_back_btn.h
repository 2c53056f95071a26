#pragma once
// MenuBackBtn: a back button, and on Android the device back key (Escape), that closes the top
// group of the menu stack. The difficulty menu is never closed: on the menu itself the press is
// left to the quit dialog (Utility's back-key check). A press that closes something here is
// hidden from that check, so each press has one handler.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class MenuBackBtn : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  bool destroy = true;  // the closed group is destroyed rather than pooled

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // Closes the top group unless it is the menu's; true when something closed.
  bool Back();

 protected:
  void Update() override;
};
