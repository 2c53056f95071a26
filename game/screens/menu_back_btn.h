#pragma once
// MenuBackBtn: a back button, and on Android the device back key (Escape), that closes the top
// group of the menu stack. The difficulty menu, the stack's first group, is never closed. While
// Utility's back-key check opens the quit dialog (start-up done, the Android side not taking
// the key), the key is that check's alone and only the button acts here: one handler per press.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class MenuBackBtn : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  bool destroy = true;  // the closed group is destroyed rather than pooled

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // Closes the top group unless it is the stack's first; true when something closed.
  bool Back();

 protected:
  void Update() override;
};
