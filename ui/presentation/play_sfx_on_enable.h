#pragma once
// PlaySfxOnEnable: plays `clip` on the scene's effects channel each time its object becomes
// active, like AutoAudioBtn's click.
#include <string>

#include "engine/core/component.h"

namespace UI {

class PlaySfxOnEnable : public Engine::Behaviour {
 public:
  std::string clip;

 protected:
  void OnEnable() override;
};

}  // namespace UI
