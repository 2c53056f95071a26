#pragma once
// DialogTip: a tip overlay on the menu stack ("UI/DialogTip" alone). Nothing opens it. A plain
// dialog: the tip stack (ModTip) stays the scene's own.
//   DialogTip::Show();   // then raises OnTipShow with no arguments
#include "client/client_event.h"
#include "ui/presentation/dialog_events.h"
#include "ui/stack/ui_behaviour.h"

class DialogTip : public ZyUI::UIBehaviour {
 public:
  static inline const GameClient::ClientEvent& OnTipShow = UI::DialogEvents::OnTipShow();

  static void Show();
};
