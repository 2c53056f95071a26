#pragma once
// DialogTip: a tip overlay on the menu stack ("UI/DialogTip" alone). Nothing opens it. A plain
// dialog: the tip stack (ModTip) stays the scene's own.
//   DialogTip::Show();   // then raises OnTipShow with no arguments
#include "client/client_event.h"
#include "ui/presentation/tween_on_tip_show.h"
#include "ui/stack/ui_behaviour.h"

class DialogTip : public ZyUI::UIBehaviour {
 public:
  static inline const GameClient::ClientEvent& OnTipShow = TweenOnTipShow::TipShowEvent();

  static void Show();
};
