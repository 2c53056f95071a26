#pragma once
// The house-ad service client (TV builds): the current cross-promotion ad, its picture and QR
// code, and its one-time reward. The service lives at the account service's base address
// (AccountService::BaseURL) under "api/Adv/"; it is spoken to over https only, since the forms
// carry the device id.
//   auto ads = std::make_shared<GameClient::ZorvAds>();
//   ads->GetAd([](bool ok, std::shared_ptr<ZorvAdInfo> ad, const std::string& error) { ... });
//   ad->LoadADTextureAysnc([ad] { Show(ad->ADTexture, ad->QRCodeTexture); });
//   ad->GetReward([](bool rewarded) { ... });        // a failure shows its toast first
// Every answer comes once, on the main thread, in a later frame; an exception thrown by a
// receiver is logged by the engine's guard and answers nothing more.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/platform/web_request.h"
#include "foundation/json/j_object.h"
#include "services/ads/ad_show_time.h"

namespace GameClient {

enum class ZorvAdType : int { Install = 1, View = 2 };

class ZorvAdInfo : public ZyPlugin::Data::Json::IToJson, public std::enable_shared_from_this<ZorvAdInfo> {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;

  // A longer picture file counts as none.
  static constexpr size_t kMaxPictureBytes = 8u << 20;

  // From the "data" object of a fetch reply; a missing or mistyped required field throws a JSON error.
  explicit ZorvAdInfo(const JObject& data);

  int ID = 0;
  ZorvAdType ADType = ZorvAdType::Install;
  std::string ADUrl;     // what the QR code encodes
  std::string ImageUrl;  // the picture
  bool IsRewarded = false;
  std::shared_ptr<Engine::Texture> ADTexture;
  std::shared_ptr<Engine::Texture> QRCodeTexture;
  // Handed to the URL file cache: "<persistent data>/ADImages/<ID>".
  std::string texturePath;

  std::shared_ptr<JObject> ToJson() const override;

  // Fetch the picture (blocking, or in a later frame) unless it is already here; the cached file
  // of the same address is read instead of the network when there is one.
  void LoadADTexture();
  void LoadADTextureAysnc(std::function<void()> onDone);
  // Keeps the downloaded picture, makes the QR code and caches the file; a failed or undecodable
  // download is logged and leaves both empty.
  void SetPic(const std::shared_ptr<Engine::WebRequest>& request);
  void MergeQRCode();
  // Claims the reward: true when the service granted it. A failure shows its toast first.
  void GetReward(std::function<void(bool)> onDone);
};

class ZorvAds : public std::enable_shared_from_this<ZorvAds> {
 public:
  using JToken = ZyPlugin::Data::Json::JToken;
  using AdCallback = std::function<void(bool, std::shared_ptr<ZorvAdInfo>, const std::string&)>;
  using ApiCallback = std::function<void(bool, std::shared_ptr<JToken>, const std::string&)>;

  // A request not answered in this many real seconds fails with "TimeOut".
  static constexpr double kTimeOutSeconds = 20;

  void Init();
  // A success replaces AdInfo; a failure keeps it. onDone may be null.
  void GetAd(AdCallback onDone);
  // Posts `form` to `url` and answers (true, "data", "") for {"code":1,...}, else (false, null,
  // the error text).
  static void RequestAPI(const Engine::WebForm& form, const std::string& url, ApiCallback onDone);
  // The service's address for `api` ("get_adv"), empty when no base address is set.
  static std::string ApiURL(const std::string& api);

  // False inside the configuration's "AdHideTime" window; a malformed window is logged and shows.
  bool IsShow();

  std::shared_ptr<ZorvAdInfo> AdInfo;
  std::shared_ptr<AdShowTime> ShowTime;
};

}  // namespace GameClient
