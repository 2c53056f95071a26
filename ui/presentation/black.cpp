/*
 * Fades a full-screen CanvasGroup with tween sequences started from static calls. Each call finds
 * the instance through Scene, lets Restart drop the running sequence and set the starting alpha,
 * then appends its tweens to the fresh sequence in `s`. Finish supplies the last step, which hides
 * the object again.
 */
#include "ui/presentation/black.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(UI::Black, "Black", Engine::Behaviour) { t.Field("CanvasGroup", &UI::Black::CanvasGroup); }

namespace UI {
namespace {

Black* Scene() {
  Black* black = Black::Ins();
  if (!black) Engine::Debug::LogWarning("Black: there is no Black in the scene; the fade is skipped");
  return black;
}

}  // namespace

// The object is inactive between fades, so the static calls reach it through Ins() and Restart has
// to switch it on.
void Black::Awake() {
  Singleton<Black>::Awake();
  gameObject()->SetActive(false);
}

void Black::Restart(float alpha) {
  if (s) s->Kill();
  gameObject()->SetActive(true);
  if (CanvasGroup) CanvasGroup->alpha = alpha;
  s = Tweening::NewSequence();
}

// Hides first and calls `fn` second, so an `fn` that starts another fade is not hidden by this
// one. The callback holds a Ref, not `this`, and skips hiding if the object is gone.
std::function<void()> Black::Finish(std::function<void()> fn) {
  Engine::Ref<Engine::GameObject> self = gameObject();
  return [self, fn = std::move(fn)] {
    if (self) self->SetActive(false);
    if (fn) fn();
  };
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
  Black* b = Scene();
  if (!b) return;
  b->Restart(1);
  b->s->Append(Tweening::Fade(b->CanvasGroup.get(), 0, duration)).AppendCallback(b->Finish(std::move(onFadeIn)));
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
  Black* b = Scene();
  if (!b) return;
  b->Restart(0);
  b->s->Append(Tweening::Fade(b->CanvasGroup.get(), 1, duration * 0.5f))
      .AppendCallback([onFadeOut = std::move(onFadeOut)] {
        if (onFadeOut) onFadeOut();
      })
      .Append(Tweening::Fade(b->CanvasGroup.get(), 0, duration * 0.5f))
      .AppendCallback(b->Finish(std::move(onFadeIn)));
}

}  // namespace UI
