#pragma once
// TweenOnTipShow: while active it hears TipShowEvent(), which the tip dialog raises as
// DialogTip::OnTipShow: it steps the menu stack back one level (destroying), logs "TipShow",
// grows its object to (1, 1, 0) over 0.8 s and from 2 s shrinks it to nothing over 0.3 s.
#include "client/client_event.h"
#include "ui/stack/ui_behaviour.h"

class TweenOnTipShow : public ZyUI::UIBehaviour {
 public:
  static const GameClient::ClientEvent& TipShowEvent();
  void OnTipShow(const GameClient::ClientEvent& TipShow, const GameClient::ClientEvent::Args& args);

 protected:
  void OnEnable() override;
};
