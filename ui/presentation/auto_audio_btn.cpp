/*
 * Turns a pointer click into a sound: OnPointerClick hands its path to Detail::PlayEffect, a free
 * function open to other components, which passes it to the AudioManager's SfxPlayer or logs a
 * warning with the caller and the path.
 */
#include "ui/presentation/auto_audio_btn.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "ui/presentation/audio_manager.h"

ENGINE_REGISTER(UI::AutoAudioBtn, "AutoAudioBtn", Engine::Behaviour) {
  t.Field("AudioClipPath", &UI::AutoAudioBtn::AudioClipPath);
}

namespace UI {

void AutoAudioBtn::OnPointerClick(Engine::PointerEventData&) { Detail::PlayEffect(AudioClipPath, *this); }

namespace Detail {

void PlayEffect(const std::string& path, const Engine::Component& from) {
  AudioManager* audio = AudioManager::Ins();
  if (!audio || !audio->SfxPlayer) {
    Engine::Debug::LogWarning(from.ToString() + ": no AudioManager with an effects player; \"" + path + "\" not played");
    return;
  }
  audio->SfxPlayer->Play(path);
}

}  // namespace Detail

}  // namespace UI
