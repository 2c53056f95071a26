/*
 * Opens a ring dialog over the menu stack, fills the ring with a tween and runs the caller's
 * action once it is full. Show() puts the template on the stack and hands the new dialog its group
 * and action; OnUIShow() starts the tween, whose completion leads to OnFilled(). Each dialog holds
 * its own group and action, so several can be open together.
 */
#include "game/ads/loading_dialog.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/tween/tween.h"
#include "ui/stack/ui_mod.h"


ENGINE_REGISTER(UI::LoadingDialog, "LoadingDialog", Engine::Behaviour) {
  t.Field("ImgCircle", &UI::LoadingDialog::ImgCircle);
}

namespace UI {
namespace {

// An image's fill amount moved linearly to 1.
class FillTween : public Tweening::Tween {
 public:
  FillTween(Engine::Image* image, float duration) : Tween(duration, image), image_(image) {
    SetEase(Tweening::Ease::Linear);
  }

 private:
  void Begin() override { from_ = image_->fillAmount(); }
  void Advance(double time) override {
    // A duration of zero counts as finished, which avoids a division by zero. From an empty ring,
    // 0.4 s of 0.8 s gives a fill of 0.5.
    float t = duration_ > 0 ? static_cast<float>(time / duration_) : 1.0f;
    image_->SetFillAmount(from_ + (1 - from_) * t);
  }
  bool TargetAlive() const override { return static_cast<bool>(image_); }

  Engine::Ref<Engine::Image> image_;
  float from_ = 0;
};

}  // namespace

void LoadingDialog::Show(std::function<void()> action) {
  ZyUI::UIMod<>* stack = ZyUI::UIMod<>::MenuStack();
  if (!stack) {
    Engine::Debug::LogError("LoadingDialog: there is no menu stack");
    return;
  }
  ZyUI::UIGroupPtr group = stack->Overlay({"UI/LoadingDialog"}, {});
  if (!group || group->Items.empty() || !group->Items.front().Instance) return;
  auto* dialog = group->Items.front().Instance->GetComponent<LoadingDialog>();
  if (!dialog) {
    Engine::Debug::LogError("LoadingDialog: \"UI/LoadingDialog\" has no LoadingDialog");
    return;
  }
  // Setting these after Overlay() is early enough, as only OnFilled() reads them.
  dialog->group_ = group;
  dialog->onDone_ = std::move(action);
}

void LoadingDialog::OnUIShow(const ZyUI::Args&) {
  if (!ImgCircle) {
    Engine::Debug::LogError("LoadingDialog: no ImgCircle");
    return;
  }
  ImgCircle->SetFillAmount(0);
  auto tween = std::make_shared<FillTween>(ImgCircle.get(), FillSeconds);
  // The dialog may be destroyed before the tween ends; the reference is then null and the
  // completion does nothing.
  Engine::Ref<LoadingDialog> self = this;
  tween->OnComplete([self] {
    if (self) self->OnFilled();
  });
  Tweening::Detail::Start(tween);
}

void LoadingDialog::OnFilled() {
  // Taken first: closing destroys this dialog.
  ZyUI::UIGroupPtr group = std::move(group_);
  std::function<void()> action = std::move(onDone_);
  if (group && group->Stack) group->Stack->CloseGroup(group);
  // Runs after the close, so whatever the action opens does not land above this ring.
  if (action) action();
}

}  // namespace UI
