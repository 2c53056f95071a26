/*
 * Opens the house-ad dialog as an overlay group and carries one ad from display to claim. Show
 * pushes the group with the reward receiver as its argument; OnUIShow unpacks it, resets what the
 * previous opening left and starts the picture load. A granted claim closes the group, and closing
 * asks AdsModule for the next ad. Since the instance is reused, open_, info and group_ describe
 * the current opening only.
 */
#include "services/ads/zorv_ad_dialog.h"

#include <any>
#include <string>
#include <vector>
#include <utility>

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "services/ads/ads_module.h"
#include "ui/presentation/common_tip.h"
#include "ui/stack/ui_mod.h"

ENGINE_REGISTER(UI::ZorvAdDialog, "ZorvAdDialog", ZyUI::UIBehaviour) {
  t.Field("img", &UI::ZorvAdDialog::img);
  t.Field("QRCode", &UI::ZorvAdDialog::QRCode);
  t.Field("btnBack", &UI::ZorvAdDialog::btnBack);
  t.Field("goInstall", &UI::ZorvAdDialog::goInstall);
  t.Field("goView", &UI::ZorvAdDialog::goView);
  // This name must match the string OnUIShowArgs hands to Invoke and CancelInvoke.
  t.Method("ShowBackBtn", &UI::ZorvAdDialog::ShowBackBtn);
  t.Method("OnCloseClick", &UI::ZorvAdDialog::OnCloseClick);
  t.Method("GetReward", &UI::ZorvAdDialog::GetReward);
}

namespace UI {
namespace {

GameClient::AdsModule* Ads() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Ads : nullptr;
}

}  // namespace

void ZorvAdDialog::Show(std::function<void(bool)> onReward) {
  GameClient::AdsModule* ads = Ads();
  if (!ads || !ads->ZorvAdInfo()) return;
  ZyUI::UIMod<>* stack = ZyUI::UIMod<>::MenuStack();
  if (!stack) {
    Engine::Debug::LogError("ZorvAdDialog: there is no menu stack");
    return;
  }
  // The receiver is boxed as exactly std::function<void(bool)>; OnUIShow casts to that same type,
  // so the two must change together.
  ZyUI::UIGroupPtr group = stack->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/ZorvAdDialog"},
                                            ZyUI::Args{std::any(std::move(onReward))});
  if (!group) return;
  // Entries without a ZorvAdDialog component, such as a plain background, are passed over. The
  // dialog needs the group so that a later claim can close this very opening.
  for (const ZyUI::UIItem& item : group->Items)
    if (auto* dialog = item.Instance ? item.Instance->GetComponent<ZorvAdDialog>() : nullptr) dialog->group_ = group;
}

void ZorvAdDialog::OnUIShow(const ZyUI::Args& args) {
  UIBehaviour::OnUIShow(args);
  open_ = true;
  using Reward = std::function<void(bool)>;
  // The pointer form of any_cast yields null on a wrong type instead of throwing: the dialog then
  // still opens, with an empty receiver.
  const Reward* reward = args.size() == 1 ? std::any_cast<Reward>(&args[0]) : nullptr;
  if (!args.empty() && !reward) Engine::Debug::LogError("ZorvAdDialog: the argument is not an Action<bool>");
  OnUIShowArgs(reward ? *reward : Reward());
}

void ZorvAdDialog::OnUIShowArgs(std::function<void(bool)> _reward) {
  onReward = std::move(_reward);
  GameClient::AdsModule* ads = Ads();
  info = ads ? ads->ZorvAdInfo() : nullptr;
  // A reused instance would otherwise show the previous ad until the new picture arrives.
  if (img) img->texture = nullptr;
  if (QRCode) QRCode->texture = nullptr;
  bool install = info && info->ADType == GameClient::ZorvAdType::Install;
  bool view = info && info->ADType == GameClient::ZorvAdType::View;
  if (goInstall) goInstall->SetActive(install);
  if (goView) goView->SetActive(view);
  if (btnBack) btnBack->gameObject()->SetActive(false);
  // A timer left from an earlier opening would bring the back button up before its delay has
  // passed.
  CancelInvoke("ShowBackBtn");
  Invoke("ShowBackBtn", BackButtonDelay);
  if (!info) return;
  Engine::Ref<ZorvAdDialog> self = this;
  std::shared_ptr<GameClient::ZorvAdInfo> ad = info;
  // When the picture is already loaded, the callback runs inside this call, so open_ and info must
  // be set by now or SetPic would refuse it.
  ad->LoadADTextureAysnc([self, ad] {
    if (self) self->SetPic(ad);
  });
}

void ZorvAdDialog::SetPic(const std::shared_ptr<GameClient::ZorvAdInfo>& ad) {
  // A picture that arrives after its opening closed belongs to no dialog on screen.
  if (!open_ || !ad || ad != info) return;
  if (img) img->texture = ad->ADTexture;
  if (QRCode) QRCode->texture = ad->QRCodeTexture;
}

void ZorvAdDialog::ShowBackBtn() {
  if (btnBack) btnBack->gameObject()->SetActive(true);
}

void ZorvAdDialog::OnCloseClick() {
  if (ZyUI::UIMod<>* stack = ZyUI::UIMod<>::MenuStack()) stack->Back(true);
}

void ZorvAdDialog::GetReward() {
  if (!info) return;
  // Answered locally; no second claim is sent for the same ad.
  if (info->IsRewarded) {
    CommonTip::Show("奖励已经领取过啦");
    return;
  }
  // This opening's own group and receiver: the claim may answer after the player moved on.
  info->GetReward([group = group_, reward = onReward](bool rewarded) {
    // The group closes before the receiver is told. A refused or failed claim leaves the dialog
    // open and still reports false.
    if (rewarded && group && group->Stack) group->Stack->CloseGroup(group);
    if (reward) reward(rewarded);
  });
}

void ZorvAdDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  // info keeps its ad after closing, so this flag is what makes SetPic turn away a late picture.
  open_ = false;
  group_.reset();
  CancelInvoke("ShowBackBtn");
  if (GameClient::AdsModule* ads = Ads()) ads->CloseZorvAd();
}

}  // namespace UI
