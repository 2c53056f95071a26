/*
 * Forwards ad requests from the screens to the client's native module and runs the house ads
 * beside it. Banner, interstitial, video and placed ads go through Bridge(), which throws when
 * there is no native module. House ads depend on zorv_, which Ready creates for TV mode only; its
 * fetched ad is what the dialog shows, and closing the dialog comes back here to fetch the next
 * one.
 */
#include "services/ads/ads_module.h"

#include <charconv>
#include <stdexcept>

#include "client/client.h"
#include "client/client_config.h"
#include "client/module_factory.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "foundation/localization/localized_util.h"
#include "services/ads/zorv_ad_dialog.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/wait_tip.h"

GAMECLIENT_MODULE(GameClient::AdsModule);

namespace GameClient {
namespace {

// Looked up at every call and never null, so callers use the result unchecked; they must be ready
// for the exception instead.
NativeModule& Bridge() {
  Client* host = Client::Ins();
  if (!host || !host->Native) throw std::logic_error("[AdModule]: there is no bridge module");
  return *host->Native;
}

// A float's short text (up to 7 significant digits) with a "." whatever the language.
std::string FloatText(float f) {
  // At 7 digits the longest text is about 13 characters, as in "-1.234567e-38", so 32 always
  // suffice. to_chars ignores the locale, which keeps a decimal comma out of the "|" separated
  // text.
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::general, 7).ptr;
  return std::string(buf, end);
}

}  // namespace

void AdsModule::Init(Db, Json, std::function<void()> cb) {
  // Runs before Bridge() can throw, so a missing native module does not hold back the
  // continuation.
  if (cb) cb();
  Bridge().InitAds();
}

void AdsModule::Ready() {
  Client* host = Client::Ins();
  // Leaving here keeps zorv_ null, the state every house-ad method tests for.
  if (!host || !host->Config || !host->Config->TVMode) return;
  zorv_ = std::make_shared<ZorvAds>();
  zorv_->Init();
}

void AdsModule::ShowZorvAd(std::function<void(bool)> onReward) {
  if (!zorv_) return;
  // An ad whose reward is still unclaimed is shown again without a request; a claimed or absent
  // one leads to a fetch.
  if (zorv_->AdInfo && !zorv_->AdInfo->IsRewarded) {
    UI::ZorvAdDialog::Show(std::move(onReward));
    return;
  }
  UI::WaitTip::Show();
  // GetAd stores the new ad in AdInfo before it calls back, so the dialog opened from the callback
  // finds it. The busy indicator goes first, on success and failure alike.
  zorv_->GetAd([onReward = std::move(onReward)](bool ok, const std::shared_ptr<GameClient::ZorvAdInfo>&,
                                                const std::string& error) {
    UI::WaitTip::Hide();
    if (ok) {
      UI::ZorvAdDialog::Show(onReward);
      return;
    }
    UI::CommonTip::Show(error);
    if (onReward) onReward(false);
  });
}

void AdsModule::CloseZorvAd() {
  // With no receiver the answer only updates AdInfo; if the fetch fails, the ad just shown stays
  // current.
  if (zorv_) zorv_->GetAd(nullptr);
}

bool AdsModule::IsZorvAdReady() { return zorv_ && zorv_->IsShow(); }

void AdsModule::ShowBanner(bool isTop, const std::string& placement, Callback start, Callback finish) {
  Engine::Debug::Log("ShowBanner");
  Bridge().ShowBannerAds(placement, std::move(start), std::move(finish), isTop);
}

void AdsModule::HideBanner() { Bridge().HideBannerAds(); }

void AdsModule::ShowInter(const std::string& placement, Callback start, Callback finish) {
  Engine::Debug::Log("ShowInter");
  Bridge().ShowInterAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const std::string& placement) { return Bridge().IsVideoAdsReady(placement); }

void AdsModule::ShowVideo(const std::string& placement, Callback onStart, Callback onFinish) {
  Engine::Debug::Log("ShowVideo");
  if (!IsVideoReady("")) {
    UI::CommonTip::Show(LocalizedUtil::ToLocalized("Adnotready "));
    if (onFinish) onFinish(JObject::New({{"Status", false}}));
    return;
  }
  // The interval clock waits until the app is back from the video.
  OnShowVideo.Invoke();
  // Two real callbacks, so the Android side always has ids to answer.
  auto s = [onStart = std::move(onStart)](const JObject::Ptr& r) { if (onStart) onStart(r); };
  auto f = [onFinish = std::move(onFinish)](const JObject::Ptr& r) { if (onFinish) onFinish(r); };
  Bridge().ShowVideoAds(placement, s, f);
}

void AdsModule::ShowNative(const Engine::Ref<Engine::RectTransform>& rect, const std::string& placement) {
  if (!rect) {
    Engine::Debug::LogError("[AdModule]:ShowNative Rect is NULL");
    return;
  }
  // The rectangle is measured once, at this call; if it moves later, the ad's place has to be sent
  // again.
  Bridge().ShowNativeAds(placement, GetCornerInfo(*rect));
}

void AdsModule::ShowFloat(const Engine::Ref<Engine::RectTransform>& rect, const std::string& placement) {
  if (!rect) {
    Engine::Debug::LogError("[AdModule]:ShowFloat Rect is NULL");
    return;
  }
  Bridge().ShowFloatAds(placement, GetCornerInfo(*rect));
}

void AdsModule::ShowBox(const Engine::Ref<Engine::RectTransform>& rect, const std::string& placement) {
  if (!rect) {
    Engine::Debug::LogError("[AdModule]:ShowBox Rect is NULL");
    return;
  }
  Bridge().ShowBoxAds(placement, GetCornerInfo(*rect));
}

void AdsModule::HideNative() { Bridge().HideNativeAds(); }
void AdsModule::HideFloat() { Bridge().HideFloatAds(); }
void AdsModule::HideBox() { Bridge().HideBoxAds(); }

void AdsModule::UpdateAdsConfig() { Bridge().UpdateAdsConfig(JObject::New({{"IsRemoveAds", IsRemoveAds}})); }

std::string AdsModule::GetCornerInfo(const Engine::RectTransform& rect) {
  // Every canvas is a screen overlay, so world units are screen pixels from the bottom-left.
  Engine::Vector3 corners[4];
  // Corner 1 is the top-left and corner 3 the bottom-right; these two are enough for an upright
  // rectangle.
  rect.GetWorldCorners(corners);
  float w = static_cast<float>(Engine::Screen::width());
  float h = static_cast<float>(Engine::Screen::height());
  float left = corners[1].x / w, top = corners[1].y / h;
  float right = corners[3].x / w, bottom = corners[3].y / h;
  // The vertical axis is flipped here. On a 1000 by 2000 screen, corners (250, 1500) and (750,
  // 1000) give left 0.25, top 0.75, right 0.75, bottom 0.5, and so "0.25|0.25|0.5|0.25".
  return FloatText(left) + "|" + FloatText(1 - top) + "|" + FloatText(right - left) + "|" + FloatText(top - bottom);
}

}  // namespace GameClient
