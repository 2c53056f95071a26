/*
 * Steps the menu stack back and pops its own object in and out when the shared tip event fires,
 * listening while enabled.
 */
#include "ui/presentation/tween_on_tip_show.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "ui/stack/ui_mod.h"


ENGINE_REGISTER(TweenOnTipShow, "TweenOnTipShow", ZyUI::UIBehaviour) {}

const GameClient::ClientEvent& TweenOnTipShow::TipShowEvent() {
  static const GameClient::ClientEvent event;
  return event;
}

void TweenOnTipShow::OnEnable() { KeepWhileEnabled(TipShowEvent().Subscribe({this, &TweenOnTipShow::OnTipShow})); }

void TweenOnTipShow::OnTipShow(const GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
  // Without a menu stack the animation still plays after the warning.
  if (ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack()) menu->Back(true);
  else Engine::Debug::LogWarning("TweenOnTipShow: there is no menu stack to step back");
  Engine::Debug::Log("TipShow");
  auto s = Tweening::NewSequence();
  // Insert times count from the sequence's start: growth ends at 0.8 s, the size holds until 2 s
  // and the shrink ends at 2.3 s.
  s->Insert(0, Tweening::Scale(transform(), {1, 1, 0}, 0.8f)).Insert(2, Tweening::Scale(transform(), {0, 0, 0}, 0.3f));
}
