#pragma once
// MenuBackBtn: a back button, and the device back key (Android's, or on the desktop Escape or a
// game pad's back button), that closes the top group of the menu stack. The difficulty menu,
// the stack's first group, is never closed. The key reaches only a button on the top group: on
// a board it steps back to the menu, and Utility's quit dialog is not opened by the same press.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class MenuBackBtn : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  bool destroy = true;  // the closed group is destroyed rather than pooled

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // Closes the top group unless it is the stack's first; true when something closed.
  bool Back();

 protected:
  void OnEnable() override;

 private:
  void OnBackKey(bool& taken);
  bool OnTopGroup() const;
};
