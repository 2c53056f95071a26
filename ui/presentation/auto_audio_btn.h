#pragma once
// AutoAudioBtn: plays a click sound on the scene's effects channel when its element is clicked
// (a press alone plays nothing), whenever the effects volume is above 0: the player's "Sound"
// switch is the cells' business. Without an AudioManager it logs a warning and plays nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace UI {

class AutoAudioBtn : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  std::string AudioClipPath = "Audio/btndown";
  void OnPointerClick(Engine::PointerEventData& eventData) override;
};

namespace Detail {
// Plays `path` on the AudioManager's effects player; `from` names the caller in the warning.
void PlayEffect(const std::string& path, const Engine::Component& from);
}  // namespace Detail

}  // namespace UI
