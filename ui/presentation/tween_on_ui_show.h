#pragma once
// TweenOnUIShow: on a dialog template's root beside its tweener (ui/effects/ui_tweener.h).
// Shown, it plays every tweener of its object forward from the beginning. While active it
// answers every dialog's close request (reverse_ui_events.h): with exactly one tweener it plays it
// backward from where it stands and then runs the close action; with none or several it logs
// the object, its parent and the count and runs the action at once. So exactly one active
// TweenOnUIShow is expected when a close is requested: each active one runs the action.
#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"

namespace UI {

class TweenOnUIShow : public ZyUI::UIBehaviour {
 public:
  void OnUIShow(const ZyUI::Args& args) override;
  void ReverseUI(Action ac);

 protected:
  void OnEnable() override;
};

}  // namespace UI
