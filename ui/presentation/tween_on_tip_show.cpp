#include "ui/presentation/tween_on_tip_show.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "ui/effects/tweens.h"
#include "ui/presentation/dialog_events.h"
#include "ui/stack/ui_mod.h"

class ModMenu;

ENGINE_REGISTER(TweenOnTipShow, "TweenOnTipShow", ZyUI::UIBehaviour) {}

void TweenOnTipShow::OnEnable() { UI::DialogEvents::OnTipShow().Register({this, &TweenOnTipShow::OnTipShow}); }

void TweenOnTipShow::OnDisable() { UI::DialogEvents::OnTipShow().Remove({this, &TweenOnTipShow::OnTipShow}); }

void TweenOnTipShow::OnTipShow(const GameClient::ClientEvent&, const GameClient::ClientEvent::Args&) {
  if (ZyUI::UIMod<>* menu = ZyUI::UIMod<ModMenu>::Stack()) menu->Back(true);
  else Engine::Debug::LogWarning("TweenOnTipShow: there is no menu stack (ModMenu) to step back");
  Engine::Debug::Log("TipShow");
  auto s = Tweening::NewSequence();
  s->Insert(0, Tweening::Scale(transform(), {1, 1, 0}, 0.8f)).Insert(2, Tweening::Scale(transform(), {0, 0, 0}, 0.3f));
}
