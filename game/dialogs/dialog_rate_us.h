#pragma once
// DialogRateUs: a rate-us dialog with the star widget (ui_stars_controller.h). Nothing opens it.
// Later and Rate raise the close request, which returns the menu stack to the difficulty menu;
// nothing is stored or sent.
//   DialogRateUs::Show();
#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"

class DialogRateUs : public ZyUI::UIBehaviour {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  static inline UI::ReverseUIEvent ReverseUIEvent;

  static void Show();
  void OnClickLate();
  void OnClickRate();

 private:
  UI::Action closeToMenu_ = [] { BackToMenu(); };
  static void BackToMenu();
};
