#pragma once
// AudioSource: a component that plays clips through the current AudioDevice.
//   auto* src = go->AddComponent<AudioSource>();
//   src->clip = ResourceLoaders::Load<AudioClip>("Audio/btndown");
//   src->Play();                     // restarts its own voice (looping when `loop`)
//   src->PlayOneShot(other, 0.5f);   // layers over whatever plays; Stop() ends those too
// Silent, never failing, on the null device. Disabling or destroying the source stops it.
// Template fields: "clip" (a resource path), "volume", "loop".
#include <memory>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float volume() const { return volume_; }
  // 0..1; applies to what is playing now as well.
  void SetVolume(float v);

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    int id = -1;
    float scale = 1;
  };
  float volume_ = 1;
  int main_ = -1;
  std::vector<Voice> shots_;
};

}  // namespace Engine
