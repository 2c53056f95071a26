#pragma once
// DialogAgeTips: the age notice opened from the difficulty menu. Its close button raises the
// close request, which returns the menu stack to the difficulty menu.
//   DialogAgeTips::Show();
#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"

class DialogAgeTips : public ZyUI::UIBehaviour {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  static inline UI::ReverseUIEvent ReverseUIEvent;

  static void Show();
  void OnClickCloseBtn();

 private:
  UI::Action closeToMenu_ = [] { BackToMenu(); };
  static void BackToMenu();
};
