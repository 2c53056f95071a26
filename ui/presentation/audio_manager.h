#pragma once
// AudioManager: the scene's three channels (music, one-shot effects, looped sounds) and the
// game's effects by number.
//   if (auto* audio = UI::AudioManager::Ins()) audio->PlaySound(UI::SoundEnum::eliminate, false);
// An effect number outside SoundList, a missing clip or an empty music list plays nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/core/ref.h"
#include "foundation/util/singleton.h"
#include "ui/presentation/audio_player.h"
#include "ui/presentation/sound_enum.h"

namespace UI {

class AudioManager : public Singleton<AudioManager> {
 public:
  Engine::Ref<AudioPlayer> MusicPlayer;
  Engine::Ref<AudioPlayer> SfxPlayer;
  Engine::Ref<AudioPlayer> VoicePlayer;
  std::vector<std::string> MusicList;
  std::vector<std::shared_ptr<Engine::AudioClip>> SoundList;  // indexed by SoundEnum
  float soundVol = 1;
  float bgVol = 0.7f;
  bool musicIsOn = false;  // music was playing when a video started

  // Looped sounds on the voice channel, the rest on the effects channel.
  void PlaySound(SoundEnum sound, bool isLoop);
  // The music is at least at its "on" volume.
  bool SoundIsOn() const;
  // Mutes all three channels when sound is on; else back to the "on" volumes.
  void SetSoundEnabled();
  void PlayRandomMusic();
  void VideoPlayStart();
  void VideoPlayCancel();
};

}  // namespace UI
