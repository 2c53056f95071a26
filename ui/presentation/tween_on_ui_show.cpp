/*
 * Plays an object's tweeners forward when it is shown, and holds back a close action until a lone
 * tweener has played in reverse. OnEnable subscribes to the close requests registered at that
 * moment, and each request reaches ReverseUI with the action to run.
 */
#include "ui/presentation/tween_on_ui_show.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "ui/effects/ui_tweener.h"

ENGINE_REGISTER(UI::TweenOnUIShow, "TweenOnUIShow", ZyUI::UIBehaviour) {}

namespace UI {

void TweenOnUIShow::OnEnable() {
  for (ReverseUIEvent* e : ReverseUIEvents::All()) ListenWhileEnabled(*e, [this](Action ac) { ReverseUI(std::move(ac)); });
}

void TweenOnUIShow::OnUIShow(const ZyUI::Args& args) {
  UIBehaviour::OnUIShow(args);
  for (Tweening::UITweener* t : GetComponents<Tweening::UITweener>()) {
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void TweenOnUIShow::ReverseUI(Action ac) {
  auto tweeners = GetComponents<Tweening::UITweener>();
  if (tweeners.size() == 1) {
    Tweening::UITweener* t = tweeners[0];
    // A start delay kept from playing in would also postpone the close.
    t->delay = 0;
    // Set before playing, so the action is in place whenever the play ends.
    t->SetOnFinished(std::move(ac));
    t->PlayReverse();
    return;
  }
  Engine::Transform* parent = transform()->parent();
  Engine::Debug::Log(name());
  Engine::Debug::Log(parent ? parent->name() : "(no parent)");
  Engine::Debug::Log(std::to_string(tweeners.size()));
  if (ac) ac();
}

}  // namespace UI
