/*
 * Hands the registered `clip` and the component itself to Detail::PlayEffect whenever the engine
 * enables it.
 */
#include "ui/presentation/play_sfx_on_enable.h"

#include "engine/core/registry.h"
#include "ui/presentation/auto_audio_btn.h"

ENGINE_REGISTER(UI::PlaySfxOnEnable, "PlaySfxOnEnable", Engine::Behaviour) { t.Field("clip", &UI::PlaySfxOnEnable::clip); }

namespace UI {

void PlaySfxOnEnable::OnEnable() { Detail::PlayEffect(clip, *this); }

}  // namespace UI
