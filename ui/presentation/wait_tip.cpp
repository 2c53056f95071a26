/*
 * Shows a busy indicator after a one-second delay, by way of one scene object. Show activates the
 * object and starts the delay; Hide, or a deactivation from elsewhere, cancels the delay and the
 * fade and leaves the indicator invisible.
 */
#include "ui/presentation/wait_tip.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(UI::WaitTip, "WaitTip", Engine::Behaviour) { t.Field("CanvasGroup", &UI::WaitTip::CanvasGroup); }

namespace UI {
namespace {

WaitTip* Scene(const char* what) {
  WaitTip* tip = WaitTip::Ins();
  if (!tip) Engine::Debug::LogWarning(std::string("WaitTip.") + what + ": there is no WaitTip in the scene");
  return tip;
}

}  // namespace

void WaitTip::Show() {
  if (WaitTip* tip = Scene("Show")) tip->onShow();
}

void WaitTip::Hide() {
  if (WaitTip* tip = Scene("Hide")) tip->onHide();
}

void WaitTip::Awake() {
  // Runs before the object is hidden, so the static calls can find the instance while it is
  // inactive.
  Singleton<WaitTip>::Awake();
  gameObject()->SetActive(false);
}

void WaitTip::onShow() {
  gameObject()->SetActive(true);
  // A repeated Show adds another delay and leaves the earlier one running.
  StartCoroutine(ShowAfterASecond());
}

void WaitTip::onHide() {
  gameObject()->SetActive(false);
  StopAllCoroutines();
  Tweening::KillAll(CanvasGroup.get());
}

void WaitTip::OnDisable() {
  StopAllCoroutines();
  Tweening::KillAll(CanvasGroup.get());
  // Zeroed after the tweens are killed, so a running fade cannot raise it again.
  if (CanvasGroup) CanvasGroup->alpha = 0;
}

Engine::Routine WaitTip::ShowAfterASecond() {
  co_await Engine::WaitForSecondsRealtime{1};
  gameObject()->SetActive(true);
  Tweening::Fade(CanvasGroup.get(), 1, 0.1f);
}

}  // namespace UI
