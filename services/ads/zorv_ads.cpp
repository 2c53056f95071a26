/*
 * Talks to the house-ad service and holds what it returns. RequestAPI queues each request in
 * Running(); Poll, hooked to the Update phase, takes out those that are finished or too old, and
 * Deliver turns the reply into a success flag, data and error text. GetAd builds a ZorvAdInfo from
 * that data and makes it current; the ad object then loads its own picture and claims its own
 * reward. Callbacks hold the ad strongly but the client weakly.
 */
#include "services/ads/zorv_ads.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "client/account_service.h"
#include "client/client.h"
#include "client/client_config.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/player_loop.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/platform/paths.h"
#include "foundation/resources/u_resources.h"
#include "foundation/util/qr_generator.h"
#include "ui/presentation/common_tip.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Data::Json::JToken;
using ZyPlugin::Update::UResources;

constexpr const char* kEmptyReply = "返回值为空";
constexpr const char* kTimeOut = "TimeOut";

// One queued request with its receiver. started serves the timeout of a sent request, frame the
// delay of one that was never sent.
struct InFlight {
  std::shared_ptr<Engine::WebRequest> www;  // null: `failure` is answered without sending
  std::string failure;
  double started = 0;
  int64_t frame = 0;
  ZorvAds::ApiCallback onDone;
};

// A function-local static exists from its first use, so the hook and reset handler below do not
// depend on static initialisation order.
std::vector<InFlight>& Running() {
  static std::vector<InFlight> running;
  return running;
}

// The guard also keeps one receiver's exception from stopping the other answers in Poll's loop.
void Answer(const InFlight& r, bool ok, std::shared_ptr<JToken> data, const std::string& error) {
  if (!r.onDone) return;
  // Once, whatever the receiver does: its errors are its own.
  Engine::Guard("ZorvAds.RequestAPI", [&] { r.onDone(ok, std::move(data), error); });
}

void Deliver(const InFlight& r, bool timedOut) {
  if (!r.www) return Answer(r, false, nullptr, r.failure);
  // Tested before error(), so that the receiver gets "TimeOut" and not whatever the aborted
  // request reports.
  if (timedOut) {
    r.www->Abort();
    Engine::Debug::LogError("ZorvAds: " + r.www->url() + ": no answer in time");
    return Answer(r, false, nullptr, kTimeOut);
  }
  if (!r.www->error().empty()) {
    Engine::Debug::LogError("ZorvAds: " + r.www->url() + ": " + r.www->error());
    return Answer(r, false, nullptr, r.www->error());
  }
  bool ok = false;
  std::shared_ptr<JToken> data;
  std::string error;
  try {
    auto parsed = JToken::OptParse(r.www->text());
    auto reply = parsed ? parsed->GetObject() : nullptr;
    // Text that does not parse and JSON that is not an object both end as the empty-reply error.
    if (!reply) {
      error = kEmptyReply;
    } else if ((*reply)["code"]->AsInt() == 1) {
      ok = true;
      data = (*reply)["data"];
    } else {
      error = (*reply)["msg"]->AsString();
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("ZorvAds: ") + r.www->url() + ": " + e.what());
    error = e.what();
  }
  Answer(r, ok, std::move(data), error);
}

void Poll() {
  auto& running = Running();
  if (running.empty()) return;
  double now = Engine::Time::realtimeSinceStartupAsDouble();
  // Finished requests are moved out before any is answered: a receiver may call RequestAPI, which
  // appends to Running() and would invalidate the iterators of this loop.
  std::vector<std::pair<InFlight, bool>> done;
  for (auto it = running.begin(); it != running.end();) {
    // A reply that is already here wins over the clock: done after 25 s, it is still delivered as
    // an answer.
    bool timedOut = it->www && !it->www->isDone() && now - it->started >= ZorvAds::kTimeOutSeconds;
    // A failure queued in frame 100 is answered in frame 101 at the earliest, so a receiver never
    // runs inside the call that registered it.
    bool finished = it->www ? it->www->isDone() : Engine::Time::frameCount() > it->frame;
    if (finished || timedOut) {
      done.emplace_back(std::move(*it), timedOut);
      it = running.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [r, timedOut] : done) Deliver(r, timedOut);
}

const Engine::Subscription g_poll = Engine::PlayerLoop::AddHook(Engine::Phase::Update, Poll);
const bool g_reset = [] {
  // A reset drops waiting requests without calling their receivers.
  Engine::AddResetHandler([] { Running().clear(); });
  return true;
}();

// The fields every form starts with: the app at the service and this device.
Engine::WebForm DeviceForm() {
  Engine::WebForm form;
  Client* host = Client::Ins();
  form.AddField("app_id", host && host->Config ? host->Config->ZorvAppID : "");
  form.AddField("udid", host && host->Native ? host->Native->GetDeviceID() : "");
  return form;
}

}  // namespace

// Members initialise in declaration order, so ID must stay declared before texturePath, which is
// built from it. The type is cast unchecked: 3 is kept as 3, and the dialog then shows neither
// hint. Only "rewarded" may be absent, and counts as false.
ZorvAdInfo::ZorvAdInfo(const JObject& data)
    : ID(data["id"]->AsInt()),
      ADType(static_cast<ZorvAdType>(data["type"]->AsInt())),
      ADUrl(data["url"]->AsString()),
      ImageUrl(data["img"]->AsString()),
      IsRewarded(data["rewarded"]->GetBool().value_or(false)),
      texturePath(Engine::Paths::persistentDataPath() + "/ADImages/" + std::to_string(ID)) {}

// Uses the constructor's own keys, so the result can be read back; textures and the cache path are
// left out.
std::shared_ptr<JObject> ZorvAdInfo::ToJson() const {
  return JObject::New({{"id", ID}, {"type", static_cast<int>(ADType)}, {"url", ADUrl}, {"img", ImageUrl},
                       {"rewarded", IsRewarded}});
}

void ZorvAdInfo::LoadADTexture() {
  if (ADTexture || ImageUrl.empty()) return;
  SetPic(UResources::LoadAsset(texturePath, ImageUrl));
}

void ZorvAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  // With nothing to load, onDone runs before this method returns. It also runs after a failed
  // download, so receivers must expect a null ADTexture.
  if (ADTexture || ImageUrl.empty()) {
    if (onDone) onDone();
    return;
  }
  UResources::LoadAssetAsync(texturePath, ImageUrl,
                             [self = shared_from_this(), onDone = std::move(onDone)](std::shared_ptr<Engine::WebRequest> r) {
                               self->SetPic(r);
                               if (onDone) onDone();
                             });
}

void ZorvAdInfo::SetPic(const std::shared_ptr<Engine::WebRequest>& request) {
  std::string error = request ? request->error() : "no request";
  auto picture = std::make_shared<Engine::Texture>(0, 0);
  // The size is checked first, so an oversized file is never decoded. The limit is 8,388,608
  // bytes, and a file of exactly that size passes.
  if (error.empty() && request->downloadedBytes() > kMaxPictureBytes)
    error = std::to_string(request->downloadedBytes()) + " bytes, over the picture limit";
  else if (error.empty() && !picture->LoadImage(request->text()))
    error = "not a PNG or JPEG picture";
  if (!error.empty()) {
    Engine::Debug::LogError("Download Texture Fail! Error:" + error);
    return;
  }
  ADTexture = std::move(picture);
  // Must follow the assignment of ADTexture: without a picture MergeQRCode makes no code.
  MergeQRCode();
  // Reached only once the bytes have decoded, so this method never caches a broken picture.
  UResources::SaveAsset(texturePath, ImageUrl, request);
}

void ZorvAdInfo::MergeQRCode() {
  if (ADUrl.empty() || !ADTexture) return;
  QRCodeTexture = ZyPlugin::QR::QRGenerator::EncodeString(ADUrl, Engine::Color::black(), Engine::Color::white());
}

void ZorvAdInfo::GetReward(std::function<void(bool)> onDone) {
  Engine::WebForm form = DeviceForm();
  form.AddField("adv_id", std::to_string(ID));
  auto answer = [self = shared_from_this(), onDone = std::move(onDone)](bool ok, std::shared_ptr<JToken> data,
                                                                       const std::string& failure) {
    std::string error = failure;
    if (ok) {
      // Set for every accepted reply before "reward" is read, so even {"reward":false} marks the
      // ad as claimed, and AdsModule::ShowZorvAd fetches a new one next time.
      self->IsRewarded = true;
      auto object = data ? data->GetObject() : nullptr;
      std::optional<bool> reward = object ? (*object)["reward"]->GetBool() : std::nullopt;
      if (reward) {
        if (onDone) onDone(*reward);
        return;
      }
      error = "the reply's \"reward\" is missing or not a bool";
      Engine::Debug::LogError("ZorvAdInfo.GetReward: " + error);
    }
    UI::CommonTip::Show(error);
    if (onDone) onDone(false);
  };
  ZorvAds::RequestAPI(form, ZorvAds::ApiURL("get_adv_reward"), std::move(answer));
}

void ZorvAds::Init() { GetAd(nullptr); }

void ZorvAds::GetAd(AdCallback onDone) {
  // Weak, so a pending fetch does not keep a client alive after AdsModule::Destroy; onDone is
  // still answered, only AdInfo is not updated. A client not owned by a shared_ptr would never
  // receive its ad.
  std::weak_ptr<ZorvAds> weak = weak_from_this();
  auto answer = [weak, onDone = std::move(onDone)](bool ok, std::shared_ptr<JToken> data, const std::string& failure) {
    std::string error = failure;
    std::shared_ptr<ZorvAdInfo> ad;
    if (ok) {
      try {
        ad = std::make_shared<ZorvAdInfo>(*data->AsObject());
      } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("ZorvAds.GetAd: ") + e.what());
        error = e.what();
      }
    }
    auto self = weak.lock();
    // Must come before onDone, whose receiver may open the dialog and read AdInfo at once.
    if (ad && self) self->AdInfo = ad;
    if (onDone) onDone(ad != nullptr, ad, ad ? "" : error);
  };
  RequestAPI(DeviceForm(), ApiURL("get_adv"), std::move(answer));
}

std::string ZorvAds::ApiURL(const std::string& api) {
  std::string base = AccountService::BaseURL();
  // The empty result is a signal: RequestAPI answers it with a failure and sends nothing.
  return base.empty() ? "" : AccountService::Join(base, "api/Adv/" + api);
}

void ZorvAds::RequestAPI(const Engine::WebForm& form, const std::string& url, ApiCallback onDone) {
  InFlight r{nullptr, "", Engine::Time::realtimeSinceStartupAsDouble(), Engine::Time::frameCount(), std::move(onDone)};
  if (url.empty()) {
    r.failure = "no house-ad address is set";
  } else if (!AccountService::IsHttps(url)) {
    // The form carries the device id: it goes out encrypted or not at all.
    r.failure = "the house-ad address is not https";
  } else {
    r.www = Engine::WebRequest::Post(url, form);
  }
  if (!r.www) Engine::Debug::LogError("ZorvAds: " + url + ": " + r.failure + "; nothing sent");
  // Unsent requests are queued too, so refusals reach the receiver through Poll like real answers.
  Running().push_back(std::move(r));
}

bool ZorvAds::IsShow() {
  Client* host = Client::Ins();
  auto window = host && host->Config ? host->Config->AdHideTime : nullptr;
  if (!window) return true;
  try {
    // Rebuilt at each call, so a changed configuration takes effect at the next question.
    ShowTime = std::make_shared<AdShowTime>(*window);
    return ShowTime->IsShow();
  } catch (const std::exception& e) {
    Engine::Debug::LogError("ZorvAds: \"AdHideTime\" " + window->ToString() + " is malformed (" + e.what() +
                            "); house ads are shown");
    return true;
  }
}

}  // namespace GameClient
