#pragma once
// AudioDevice: where AudioSources send their sounds. The SDL_mixer device plays them; the null
// device (headless runs, machines without sound) keeps silent. Chosen at start-up:
//   AudioDevice::Start(headless);   // SDL_mixer when a device opens, else silence (never an error)
// Before Start the null device is in use.
#include <memory>

#include "engine/assets/audio_clip.h"

namespace Engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // A voice id, or -1 when nothing plays (silence, or a clip that cannot be decoded).
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  // Voices that ended or were taken over by another sound are ignored.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) = 0;
  virtual bool silent() const = 0;

  static AudioDevice& Current();
  static void Start(bool headless);
  static void Set(std::unique_ptr<AudioDevice> device);
  static std::unique_ptr<AudioDevice> CreateNull();
  // Null (with a plain log line) when no audio device opens.
  static std::unique_ptr<AudioDevice> CreateMixer();
};

}  // namespace Engine
