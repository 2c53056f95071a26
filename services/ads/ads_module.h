#pragma once
// AdsModule: the third client module (Client::Ins()->Ads), the one door through which screens
// ask the Android side for ads. Answers come back as the Android side's objects, unread here.
//   auto* ads = Client::Ins()->Ads;
//   ads->ShowBanner(false, "sd", nullptr, nullptr);
//   ads->ShowVideo("", nullptr, [](const JObject::Ptr& r) { ... });   // {"Status":false} at once when none is ready
//   ads->ShowNative(rect, "native");                                  // the rect's place as "left|top|width|height"
// Paced interstitials after a game go through the game's pacing (AdManager) instead.
#include <functional>
#include <memory>
#include <string>

#include "client/base_module.h"
#include "client/native_delegate.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "services/ads/zorv_ads.h"

namespace Engine {
class RectTransform;
}

namespace GameClient {

class AdsModule : public BaseModule {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;
  using Callback = NativeCallback;

  // Sent to the Android side by UpdateAdsConfig; nothing sets it.
  bool IsRemoveAds = false;

  // Continues first; the Android side starts its ad networks after that.
  void Init(Db db, Json json, std::function<void()> cb) override;
  // TV builds make the house-ad client here and fetch one ad.
  void Ready() override;
  void Destroy() override { zorv_.reset(); }
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

  void ShowBanner(bool isTop, const std::string& placement, Callback start, Callback finish);
  void HideBanner();
  // No pacing and no analytics: AdManager::ShowInterAds paces.
  void ShowInter(const std::string& placement, Callback start, Callback finish);
  bool IsVideoReady(const std::string& placement);
  // A rewarded video when one is ready; else a toast and onFinish({"Status":false}) before it returns.
  void ShowVideo(const std::string& placement, Callback onStart, Callback onFinish);
  // Raised when a ready video is about to play: the interstitial pacing stops its interval clock
  // until the app is back.
  static inline Engine::Event<> OnShowVideo;

  // Ads placed over a UI rectangle; a missing rectangle is logged and nothing is sent.
  void ShowNative(const Engine::Ref<Engine::RectTransform>& rect, const std::string& placement);
  void ShowFloat(const Engine::Ref<Engine::RectTransform>& rect, const std::string& placement);
  void ShowBox(const Engine::Ref<Engine::RectTransform>& rect, const std::string& placement);
  void HideNative();
  void HideFloat();
  void HideBox();
  void UpdateAdsConfig();

  // "left|top|width|height" of the rectangle as fractions of the screen from its top-left
  // corner, with "." decimals in every language.
  static std::string GetCornerInfo(const Engine::RectTransform& rect);

  // House cross-promotion ads, TV builds only (elsewhere nothing happens): the current ad in
  // its dialog when it is not yet rewarded, otherwise a new one fetched behind the busy
  // indicator; a failed fetch shows its toast and answers onReward(false).
  void ShowZorvAd(std::function<void(bool)> onReward);
  // The dialog closed: fetch the next ad.
  void CloseZorvAd();
  // False inside the configured hide window, and outside TV builds.
  bool IsZorvAdReady();
  // The current house ad; null before one was fetched and outside TV builds.
  std::shared_ptr<GameClient::ZorvAdInfo> ZorvAdInfo() const { return zorv_ ? zorv_->AdInfo : nullptr; }
  // The house-ad client; null outside TV builds.
  const std::shared_ptr<ZorvAds>& Zorv() const { return zorv_; }

 private:
  std::shared_ptr<ZorvAds> zorv_;
};

}  // namespace GameClient
