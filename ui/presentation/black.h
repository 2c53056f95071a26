#pragma once
// Black: the full-screen black fader of the scene "Menu", inactive except while it fades.
// A new fade cancels the running one without its callbacks.
//   UI::Black::FadeIn(0.5f, nullptr);                  // black at once, then clear over 0.5 s
//   UI::Black::FadeOutIn(1, [] { swap(); }, nullptr);  // to black in 0.5 s, swap, clear in 0.5 s
// Without the scene's Black both log a warning and do nothing.
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "foundation/util/singleton.h"
#include "engine/tween/tween.h"

namespace UI {

class Black : public Singleton<Black> {
 public:
  Engine::Ref<Engine::CanvasGroup> CanvasGroup;

  static void FadeIn(float duration, std::function<void()> onFadeIn);
  static void FadeOutIn(float duration, std::function<void()> onFadeOut, std::function<void()> onFadeIn);

 protected:
  // Hides itself at once.
  void Awake() override;

 private:
  // Kills the running fade and shows the black object at `alpha`.
  void Restart(float alpha);
  // Hides the black object and runs `fn`.
  std::function<void()> Finish(std::function<void()> fn);

  Tweening::SequencePtr s;
};

}  // namespace UI
