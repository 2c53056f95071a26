#pragma once
// TweenOnGameOver: on the defeat dialog's template. While active it hears the dialog event
// DialogResurrection.TweenOnGameOver (dialog_events.h): it logs "OnGameOver", grows its object to
// (1.2, 1.2, 0) over 0.8 s, then back to (1, 1, 1) over 0.3 s.
#include "client/client_event.h"
#include "ui/stack/ui_behaviour.h"

class TweenOnGameOver : public ZyUI::UIBehaviour {
 public:
  void OnGameOver(const GameClient::ClientEvent& gameover, const GameClient::ClientEvent::Args& args);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
