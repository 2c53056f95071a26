/*
 * Plays clips through SDL_mixer, one channel per sounding voice. Play decodes a clip on first use,
 * starts it on a free channel and returns an id built from a running number and the channel. The
 * other calls compare that id with the last start on the channel before touching it.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {

// Enough channels that one-shots layer over music and looped sounds.
constexpr int kChannels = 32;

class MixerAudio final : public AudioDevice {
 public:
  ~MixerAudio() override {
    // Channels are halted first because they read from the chunks freed next.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int Play(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    Mix_Volume(channel, Level(volume));
    // The third start, on channel 5, gives 3 * 32 + 5 = 101, and 101 % 32 finds channel 5 again.
    // Once a later start takes that channel, its entry in playing_ changes and 101 is ignored.
    int voice = ++serial_ * kChannels + channel;
    playing_[channel] = voice;
    return voice;
  }
  void Stop(int voice) override {
    if (Owns(voice)) Mix_HaltChannel(voice % kChannels);
  }
  void SetVolume(int voice, float volume) override {
    if (Owns(voice)) Mix_Volume(voice % kChannels, Level(volume));
  }
  bool IsPlaying(int voice) override { return Owns(voice); }
  bool silent() const override { return false; }

 private:
  // Rounds to SDL_mixer's 0..128 scale: 0.3 gives 38.4 + 0.5, cut to 38.
  static int Level(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

  // Channels are reused: a voice names one start on one channel.
  bool Owns(int voice) const {
    if (voice < 0) return false;
    auto it = playing_.find(voice % kChannels);
    return it != playing_.end() && it->second == voice && Mix_Playing(voice % kChannels);
  }

  Mix_Chunk* Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.id());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.path().c_str());  // WAV and OGG alike
    if (!c) Debug::LogWarning("cannot decode the sound " + clip.path() + ": " + Mix_GetError());
    // A failed load is stored as null too, so a broken sound is tried and logged only once per
    // clip id.
    return chunks_[clip.id()] = c;
  }

  std::map<uint64_t, Mix_Chunk*> chunks_;
  std::map<int, int> playing_;  // channel -> the voice started on it last
  int serial_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::CreateMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("no audio device, sounds stay silent: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::Log(std::string("no audio device, sounds stay silent: ") + Mix_GetError());
    // Undoes SDL_InitSubSystem, since no MixerAudio exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<MixerAudio>();
}

}  // namespace Engine
