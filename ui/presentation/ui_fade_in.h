#pragma once
// UIFadeIn: a page component that fades its page in from black when it is shown (unless
// `onlyOnResume`) and whenever the page above it closes; closing a dialog over it does not.
#include "ui/stack/ui_behaviour.h"

namespace UI {

class UIFadeIn : public ZyUI::UIBehaviour {
 public:
  bool onlyOnResume = false;

  void OnUIShow(const ZyUI::Args& args) override;
  void OnUIResume(bool fromCover) override;
};

}  // namespace UI
