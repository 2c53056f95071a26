#pragma once
// WaitTip: the app-wide busy indicator of the scene "Menu". Shown, it is active but clear for
// its first second of real time and only then fades in, so a short wait never shows.
//   UI::WaitTip::Show();  ...  UI::WaitTip::Hide();
// Without the scene's WaitTip both log a warning and do nothing.
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "foundation/util/singleton.h"

namespace UI {

class WaitTip : public Singleton<WaitTip> {
 public:
  Engine::Ref<Engine::CanvasGroup> CanvasGroup;

  static void Show();
  static void Hide();

  void onShow();
  void onHide();

 protected:
  // Hides itself at once.
  void Awake() override;
  // Whoever deactivates it: the delay stops, the fade stops, and it is clear again.
  void OnDisable() override;

 private:
  Engine::Routine ShowAfterASecond();
};

}  // namespace UI
