#pragma once
// LoadingDialog: a ring that fills in 0.8 s over the menu stack, then closes its own group and
// runs the action of the opening that showed it.
//   UI::LoadingDialog::Show([] { ... });   // template "UI/LoadingDialog" on UIMod<ModMenu>
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_group.h"

namespace UI {

class LoadingDialog : public ZyUI::UIBehaviour {
 public:
  static constexpr float FillSeconds = 0.8f;

  // The ring: its fill amount goes from 0 to 1.
  Engine::Ref<Engine::Image> ImgCircle;

  // Without the menu stack or a loadable template: logged, and the action never runs.
  static void Show(std::function<void()> action);

  void OnUIShow(const ZyUI::Args& args) override;

 private:
  void OnFilled();

  // What this opening asked for; each opening keeps its own.
  ZyUI::UIGroupPtr group_;
  std::function<void()> onDone_;
};

}  // namespace UI
