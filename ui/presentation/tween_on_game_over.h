#pragma once
// TweenOnGameOver: on the defeat dialog's template. While active it hears GameOverEvent(), which
// the defeat dialog raises as DialogResurrection::TweenOnGameOver: it logs "OnGameOver", grows
// its object to (1.2, 1.2, 0) over 0.8 s, then back to (1, 1, 1) over 0.3 s.
#include "client/client_event.h"
#include "ui/stack/ui_behaviour.h"

class TweenOnGameOver : public ZyUI::UIBehaviour {
 public:
  static const GameClient::ClientEvent& GameOverEvent();
  void OnGameOver(const GameClient::ClientEvent& gameover, const GameClient::ClientEvent::Args& args);

 protected:
  void OnEnable() override;
};
