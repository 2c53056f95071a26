#pragma once
// AudioPlayer: one audio channel beside an AudioSource, with its volume kept in the plain
// preference store under `saveKey` (players sharing a key share the volume). It plays nothing
// while the volume is 0; a looping source restarts with the new clip instead of layering it.
//   player->Play("Audio/btndown");
//   player->SetVol(0.5f);            // stored at once
#include <memory>
#include <string>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace UI {

class AudioPlayer : public Engine::Behaviour {
 public:
  std::string saveKey = "Vol";
  float defalutVol = 1;

  float Vol() const { return _vol; }
  void SetVol(float v);
  Engine::AudioSource* Source() const { return _source.get(); }

  // Nothing for a missing clip or a volume of 0.
  void Play(const std::shared_ptr<Engine::AudioClip>& clip);
  // The clip loaded through UResources; a path that loads nothing plays nothing.
  void Play(const std::string& clipPath);

 protected:
  void Awake() override;

 private:
  float _vol = 1;
  Engine::Ref<Engine::AudioSource> _source;
};

}  // namespace UI
