#pragma once
// DialogGuidance: the two-page help opened from the difficulty menu, a template of its own
// ("UI/Dialog_guidance", no dim panel below it) whose content is UIGuidance (ui_guidance.h).
//   DialogGuidance::Show();
#include "engine/core/component.h"

class DialogGuidance : public Engine::Behaviour {
 public:
  static void Show();
};
