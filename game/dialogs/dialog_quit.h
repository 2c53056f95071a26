#pragma once
// DialogQuit: the quit confirmation that the back key opens (Utility's back-key check, which
// stops watching the key while the dialog is open). Quit ends the app; Close closes the dialog
// and watches the key again. However the dialog closes, the key is watched again, so the back
// key never stays dead.
//   DialogQuit::Show();
#include <functional>

#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"

class DialogQuit : public ZyUI::UIBehaviour {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  // Never raised: both buttons close the dialog themselves.
  static inline UI::ReverseUIEvent ReverseUIEvent;

  static void Show();

  void OnClickQuit();
  void OnClickClose();
  // Runs `cb`, or without one steps the menu stack back.
  void Close(const std::function<void()>& cb);

  void OnUIClose() override;

 private:
  static void Rearm();
};
