/*
 * Sends sounds to one of three players and switches their volumes together. No flag holds whether
 * sound is on: it is read from the music player's volume, and the mute switch acts on that
 * reading. A player that is not set is skipped.
 */
#include "ui/presentation/audio_manager.h"

#include "engine/core/random.h"
#include "engine/core/registry.h"

ENGINE_REGISTER(UI::AudioManager, "AudioManager", Engine::Behaviour) {
  t.Field("MusicPlayer", &UI::AudioManager::MusicPlayer);
  t.Field("SfxPlayer", &UI::AudioManager::SfxPlayer);
  t.Field("VoicePlayer", &UI::AudioManager::VoicePlayer);
  t.Field("MusicList", &UI::AudioManager::MusicList);
  t.Field("SoundList", &UI::AudioManager::SoundList);
  t.Field("soundVol", &UI::AudioManager::soundVol);
  t.Field("bgVol", &UI::AudioManager::bgVol);
}

namespace UI {
namespace {

void SetVol(const Engine::Ref<AudioPlayer>& player, float v) {
  if (player) player->SetVol(v);
}

}  // namespace

void AudioManager::PlaySound(SoundEnum sound, bool isLoop) {
  int index = static_cast<int>(sound);
  // A cast can put any number in the enum. The size is cast to int because an unsigned comparison
  // would turn -1 into a huge value.
  if (index < 0 || index >= static_cast<int>(SoundList.size())) return;
  const Engine::Ref<AudioPlayer>& player = isLoop ? VoicePlayer : SfxPlayer;
  if (player) player->Play(SoundList[index]);
}

bool AudioManager::SoundIsOn() const { return MusicPlayer && MusicPlayer->Vol() >= bgVol; }

void AudioManager::SetSoundEnabled() {
  // Read once before the volumes change, since the answer depends on the music volume set below.
  bool mute = SoundIsOn();
  SetVol(SfxPlayer, mute ? 0 : soundVol);
  SetVol(VoicePlayer, mute ? 0 : soundVol);
  SetVol(MusicPlayer, mute ? 0 : bgVol);
}

void AudioManager::PlayRandomMusic() {
  if (MusicList.empty() || !MusicPlayer) return;
  MusicPlayer->Play(MusicList[Engine::Random::Range(0, static_cast<int>(MusicList.size()))]);
}

void AudioManager::VideoPlayStart() {
  musicIsOn = MusicPlayer && MusicPlayer->Vol() >= 1.0f;
  if (musicIsOn) MusicPlayer->SetVol(0);
}

void AudioManager::VideoPlayCancel() {
  if (!musicIsOn) return;
  SetVol(MusicPlayer, 1.0f);
  PlayRandomMusic();
}

}  // namespace UI
