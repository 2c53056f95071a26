#pragma once
// ZorvAdDialog: the house ad over the menu stack, on a blocking background: the ad's picture,
// the QR code of its address, a hint for its kind (install or view), a reward button and, after
// 3 s, a back button.
//   UI::ZorvAdDialog::Show([](bool rewarded) { ... });   // nothing until an ad was fetched
// The dialog is pooled: what a late picture or a late claim finds is checked against the opening
// that asked for it.
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "services/ads/zorv_ads.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_group.h"

namespace UI {

class ZorvAdDialog : public ZyUI::UIBehaviour {
 public:
  static constexpr float BackButtonDelay = 3;

  Engine::Ref<Engine::RawImage> img;
  Engine::Ref<Engine::RawImage> QRCode;
  Engine::Ref<Engine::Button> btnBack;
  Engine::Ref<Engine::GameObject> goInstall;
  Engine::Ref<Engine::GameObject> goView;

  std::shared_ptr<GameClient::ZorvAdInfo> info;
  std::function<void(bool)> onReward;

  // Without a current ad: nothing. Without the menu stack: logged.
  static void Show(std::function<void(bool)> onReward);

  void OnUIShow(const ZyUI::Args& args) override;
  void OnUIShowArgs(std::function<void(bool)> _reward);
  void OnUIClose() override;

  void ShowBackBtn();
  void OnCloseClick();
  void GetReward();
  // Puts the picture and QR code of `ad` in place while this dialog is open on that very ad.
  void SetPic(const std::shared_ptr<GameClient::ZorvAdInfo>& ad);

  // The group this opening stands in; null once closed.
  const ZyUI::UIGroupPtr& group() const { return group_; }

 private:
  ZyUI::UIGroupPtr group_;
  bool open_ = false;
};

}  // namespace UI
