/*
 * Ties a volume saved in PlayerPrefs to the AudioSource on the same object and plays clips through
 * it. Awake finds the source and reads the stored volume; until it has run, Play does nothing.
 * SetVol keeps field, source and store in step, and the path overload of Play loads its clip and
 * leaves every decision to the clip overload.
 */
#include "ui/presentation/audio_player.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/platform/player_prefs.h"
#include "foundation/resources/u_resources.h"

ENGINE_REGISTER(UI::AudioPlayer, "AudioPlayer", Engine::Behaviour) {
  t.Field("saveKey", &UI::AudioPlayer::saveKey);
  t.Field("defalutVol", &UI::AudioPlayer::defalutVol);
}

namespace UI {

void AudioPlayer::Awake() {
  _source = GetComponent<Engine::AudioSource>();
  if (!_source) Engine::Debug::LogError("AudioPlayer " + name() + " has no AudioSource beside it");
  _vol = Engine::PlayerPrefs::GetFloat(saveKey, defalutVol);
  if (_source) _source->SetVolume(_vol);
}

void AudioPlayer::SetVol(float v) {
  _vol = v;
  if (_source) _source->SetVolume(v);
  Engine::PlayerPrefs::SetFloat(saveKey, v);
}

void AudioPlayer::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
  // Written as !(_vol > 0) so that a negative or NaN volume is turned away along with 0.
  if (!clip || !(_vol > 0) || !_source) return;
  if (_source->loop) {
    _source->Stop();
    _source->clip = clip;
    _source->Play();
  } else {
    _source->PlayOneShot(clip);
  }
}

void AudioPlayer::Play(const std::string& clipPath) {
  Play(ZyPlugin::Update::UResources::Load<Engine::AudioClip>(clipPath));
}

}  // namespace UI
