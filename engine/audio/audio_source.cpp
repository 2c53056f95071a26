/*
 * Turns a source's settings into voices on the current device. One main voice belongs to Play and
 * is replaced by each call, while one-shots gather in a list with their own scale. Only voice ids
 * are kept here, so whether something still sounds is asked of the device each time.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/registry.h"

namespace Engine {

ENGINE_REGISTER(AudioSource, "AudioSource", Engine::Behaviour) {
  t.Field("clip", &AudioSource::clip);
  t.Field("loop", &AudioSource::loop);
  t.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  AudioDevice& d = AudioDevice::Current();
  d.SetVolume(main_, volume_);
  // A one-shot's scale is kept so that its level follows later changes: scale 0.5 at source volume
  // 0.4 plays at 0.2.
  for (const Voice& s : shots_) d.SetVolume(s.id, volume_ * s.scale);
}

void AudioSource::Play() {
  AudioDevice& d = AudioDevice::Current();
  // The old voice ends before its id is overwritten; otherwise a looping clip would play on with
  // no id left to stop it.
  d.Stop(main_);
  main_ = clip && isActiveAndEnabled() ? d.Play(*clip, volume_, loop) : -1;
}

void AudioSource::Stop() {
  AudioDevice& d = AudioDevice::Current();
  d.Stop(main_);
  main_ = -1;
  for (const Voice& s : shots_) d.Stop(s.id);
  shots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || !isActiveAndEnabled()) return;
  AudioDevice& d = AudioDevice::Current();
  // Forget finished one-shots so the list stays as long as what is audible.
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [&](const Voice& s) { return !d.IsPlaying(s.id); }),
               shots_.end());
  int id = d.Play(*c, volume_ * volumeScale, false);
  if (id >= 0) shots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
  AudioDevice& d = AudioDevice::Current();
  if (d.IsPlaying(main_)) return true;
  return std::any_of(shots_.begin(), shots_.end(), [&](const Voice& s) { return d.IsPlaying(s.id); });
}

}  // namespace Engine
