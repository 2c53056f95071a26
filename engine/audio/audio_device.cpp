/*
 * Keeps the one current output device in a static slot that starts with a silent device and is
 * refilled by Set, so Current can dereference it without a null check.
 */
#include "engine/audio/audio_device.h"

#include "engine/core/debug.h"

namespace Engine {
namespace {

class NullAudio final : public AudioDevice {
 public:
  int Play(const AudioClip&, float, bool) override { return -1; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) override { return false; }
  bool silent() const override { return true; }
};

std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudio>();
  return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateNull() { return std::make_unique<NullAudio>(); }

AudioDevice& AudioDevice::Current() { return *Slot(); }

// Null is accepted and becomes silence, which is how a failed CreateMixer reaches the callers; the
// replaced device is destroyed here.
void AudioDevice::Set(std::unique_ptr<AudioDevice> device) { Slot() = device ? std::move(device) : CreateNull(); }

void AudioDevice::Start(bool headless) {
  if (headless) {
    Set(CreateNull());
    return;
  }
  Set(CreateMixer());
}

}  // namespace Engine
