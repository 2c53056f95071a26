/*
 * Shows one shared toast object and replays its fade for each request. The static calls get the
 * object from Instance, which spawns it on the tip stack if there is none, and pass on to OnShow.
 * The text overload fills Content and then runs the plain overload, which owns the tween sequence
 * in `se`.
 */
#include "ui/presentation/common_tip.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "ui/stack/ui_mod.h"

ENGINE_REGISTER(UI::CommonTip, "CommonTip", Engine::Behaviour) {
  t.Field("CanvasGroup", &UI::CommonTip::CanvasGroup);
  t.Field("Content", &UI::CommonTip::Content);
}

namespace UI {

CommonTip* CommonTip::Instance() {
  if (Ins()) return Ins();
  ZyUI::UIMod<>* tips = ZyUI::UIMod<>::TipStack();
  if (!tips) {
    Engine::Debug::LogWarning("CommonTip: there is no tip stack; the toast is not shown");
    return nullptr;
  }
  tips->Spawn("UI/CommonTip");
  // Spawn's result is not used: success is judged by whether the singleton is set afterwards.
  if (!Ins()) Engine::Debug::LogWarning("CommonTip: \"UI/CommonTip\" gave no toast; the toast is not shown");
  return Ins();
}

void CommonTip::Show() {
  if (CommonTip* tip = Instance()) tip->OnShow();
}

void CommonTip::Show(const std::string& text) {
  if (CommonTip* tip = Instance()) tip->OnShow(text);
}

void CommonTip::ShowPlain(const std::string& text) {
  if (CommonTip* tip = Instance()) tip->OnShow(text, false);
}

void CommonTip::OnShow(const std::string& text, bool richText) {
  gameObject()->SetActive(true);
  if (Content) {
    Content->text = text;
    // Set on every call because the toast is reused: the false left by ShowPlain would otherwise
    // carry over to the next Show.
    Content->supportRichText = richText;
  }
  OnShow();
}

void CommonTip::OnShow() {
  gameObject()->SetActive(true);
  if (!CanvasGroup) return;
  CanvasGroup->alpha = 0;
  // A sequence left running would hide the object in the middle of the new toast: with a second
  // toast at 1.5 s, the first one's callback would come at 2 s, only 0.5 s into it.
  if (se) se->Kill();
  se = Tweening::NewSequence();
  Engine::Ref<Engine::GameObject> self = gameObject();
  se->Append(Tweening::Fade(CanvasGroup.get(), 1, 0.2f))
      .AppendInterval(1.2f)
      .Append(Tweening::Fade(CanvasGroup.get(), 0, 0.6f))
      .AppendCallback([self] {
        if (self) self->SetActive(false);
      });
}

}  // namespace UI
