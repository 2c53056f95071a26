/*
 * Plays a grow-and-settle scale animation when the shared game-over event fires, listening while
 * the component is enabled.
 */
#include "ui/presentation/tween_on_game_over.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(TweenOnGameOver, "TweenOnGameOver", ZyUI::UIBehaviour) {}

// Raiser and listeners share this one event, created on the first call.
const GameClient::ClientEvent& TweenOnGameOver::GameOverEvent() {
  static const GameClient::ClientEvent event;
  return event;
}

void TweenOnGameOver::OnEnable() { KeepWhileEnabled(GameOverEvent().Subscribe({this, &TweenOnGameOver::OnGameOver})); }

void TweenOnGameOver::OnGameOver(const GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
  Engine::Debug::Log("OnGameOver");
  // The object may be destroyed during the 0.8 s growth, so the callback checks a Ref before
  // scaling back.
  Engine::Ref<Engine::Transform> self = transform();
  Tweening::Scale(transform(), {1.2f, 1.2f, 0}, 0.8f)->OnComplete([self] {
    if (self) Tweening::Scale(self.get(), {1, 1, 1}, 0.3f);
  });
}
