#pragma once
// NativeModule: the bridge to the Android side, the host's first module (Client::Ins()->Native).
// Calls go out by logical name: the name becomes a function number by funcIdMap, and the number
// an Android-side method name by asking the bridge class, on every call. Answers come back as
// one-shot callbacks, one frame after they arrive, and as named events, at once.
//   auto* native = Client::Ins()->Native;
//   native->ShowInterAds("menu", nullptr, [](const JObject::Ptr& r) { /* r may be null */ });
//   if (native->IsVideoAdsReady("revive")) ...
//   native->RegisterEvent(Defines::IAPResultEvent, {this, &IAPModule::OnResult});
//   native->RemoveEvent(Defines::IAPResultEvent, {this, &IAPModule::OnResult});
// A logical name missing from the table throws "NativeFunc <name> not found in dict"; a function
// the Android side does not offer throws "NativeFunc <name> not found". Either way nothing is
// sent and no callback of that call is registered.
// Init is the handshake: it hands the callback proxy over, asks "init" and continues start-up
// only when the answer has come (no time-out); the answer's "Config" is merged into the native
// configuration layer and its "LoginData" handed to the login module, never written to the log.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/base_module.h"
#include "client/native_delegate.h"
#include "engine/core/event.h"
#include "native/object.h"
#include "native/proxy.h"

namespace GameClient {

class NativeModule : public BaseModule {
 public:
  // Raised with the handshake's login data (null when it has none); the login module takes it.
  static inline Engine::Event<ZyPlugin::Data::Json::JObject::Ptr> OnLoginData;

  using JObject = ZyPlugin::Data::Json::JObject;
  using JArray = ZyPlugin::Data::Json::JArray;
  // ReportEvent's parameters in their order. Values: text, int (sent as an Integer), bool,
  // a JArray, or any other number (sent as a Double); a null value is left out.
  using EventParams = std::vector<std::pair<std::string, std::any>>;

  // The proxy through which the Android side calls in; it reaches the current host's module.
  class AndroidDelegate : public Native::Proxy {
   public:
    explicit AndroidDelegate(std::string interfaceName);
  };

  // Logical function name -> function number.
  static const std::map<std::string, int, std::less<>>& funcIdMap();
  // The bridge object, resolved on first use; the handles live for the process.
  static Native::ObjectRef GetJavaIns();
  // The Android-side method name of a logical name, asked anew on every call.
  static std::string getFunc(std::string_view name);

  static inline Native::ClassRef nativeClass;
  static inline Native::ObjectRef ins;
  static inline std::string _deviceID;

  // The device id: cached, else the encrypted preference "UDID", else the Android side's answer
  // without blanks (the engine's device id when that is empty or all zeros), then stored.
  std::string GetDeviceID();
  void RegisterEvent(const std::string& evt, NativeHandler cb);
  void RemoveEvent(const std::string& evt, const NativeHandler& cb);
  // Delivers a named event as if the Android side had pushed it.
  void OnEvent(const std::string& evt, std::string_view content);

  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  // Drops the waiting callbacks (the handshake's holds the start-up) and the event handlers.
  void Destroy() override;
  std::optional<std::string> ToJsonKey() override { return ""; }
  Json ToJsonValue() override { return JObject::New(); }

  // Ads.
  void InitAds();
  void UpdateAdsConfig(const JObject::Ptr& info);
  bool IsVideoAdsReady(const std::string& placement);
  void ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish);
  void ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish);
  void ShowBannerAds(const std::string& placement, NativeCallback start, NativeCallback finish, bool isTop);
  void HideBannerAds();
  void ShowNativeAds(const std::string& placement, const std::string& info);
  void HideNativeAds();
  void ShowFloatAds(const std::string& placement, const std::string& info);
  void HideFloatAds();
  void ShowBoxAds(const std::string& placement, const std::string& info);
  void HideBoxAds();

  // Account and store. A null JObject is sent as "{}".
  void Login(const JObject::Ptr& ext, NativeCallback cb);
  void Logout();
  void OpenUserCenter();
  void Order(const JObject::Ptr& info, NativeCallback cb);
  void Restore(const JObject::Ptr& info, NativeCallback cb);
  void CheckSubscription(const JObject::Ptr& info, NativeCallback cb);
  void UpdatePrice(const JObject::Ptr& info);

  // Analytics.
  void ReportEvent(const std::string& platform, const std::string& actionId, const EventParams& parameters);
  // Answered here, before it returns, with {"Status":1}; the Android side is not asked.
  void RequestTracking(const NativeCallback& cb);

  // Device.
  std::string GetPkgType();
  // The answer parsed; a new empty object when it is not a JSON object.
  JObject::Ptr GetDeviceInfo();
  std::string GetChannelName();
  // `time` in Unix milliseconds.
  void LocalNotification(const std::string& title, const std::string& message, int64_t time, bool isRepeatDay);
  void CleanNotification();
  void Vibrator(int duration, int amplitude);
  void OpenNativeView(const std::string& url);
  void Quit();
  void Review();
  void MoreGame();
  void Home();

  // Offered by the Android side; nothing in the app calls them.
  void InitLeaderboard();
  void ShowLeaderboard(const std::string& id);
  void ReportLeaderboard(const std::string& id, const std::string& score);
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void ConnectSNS(const std::string& snsName, NativeCallback cb);
  void CameraScan(NativeCallback cb);
  void SavePhoto(NativeCallback cb, const std::string& fileName, const Native::Bytes& image);
  void CheckCloudArchive(const std::string& fileName, NativeCallback cb);
  void UploadCloudArchive(const std::string& fileName, NativeCallback cb);
  void DownloadCloudArchive(const std::string& fileName, NativeCallback cb);
  void RemoveCloudArchive(const std::string& fileName, NativeCallback cb);
  void QueryAuthInfo(const std::string& bizId, const std::string& uid);
  void FetchAppLinkData(NativeCallback onDone);

  // The callback and event registry; a new one with each Init.
  std::unique_ptr<NativeDelegate> nativeDelegate = std::make_unique<NativeDelegate>();

 private:
  // Resolves the bridge object and the method name, then converts the arguments in order
  // (so callbacks are registered only for a call that goes out) and calls.
  template <class... A>
  Native::Value Send(std::string_view name, const A&... args) {
    Native::ObjectRef bridge = GetJavaIns();
    std::string method = getFunc(name);
    Native::Args values{Arg(args)...};
    return bridge->Call(method, values);
  }
  Native::Value Arg(const std::string& s) { return s; }
  Native::Value Arg(int32_t i) { return i; }
  Native::Value Arg(int64_t l) { return l; }
  Native::Value Arg(bool b) { return b; }
  Native::Value Arg(const Native::Bytes& b) { return b; }
  Native::Value Arg(const Native::ObjectRef& o) { return o; }
  Native::Value Arg(const JObject::Ptr& json);
  Native::Value Arg(const NativeCallback& cb) { return nativeDelegate->WrapCallback(cb); }

  void OnHandshake(const JObject::Ptr& answer, const std::function<void()>& cb);
  // A text answer; "" for null.
  static std::string TextOf(const Native::Value& v) { return v.IsNull() ? std::string() : v.AsString(); }
};

}  // namespace GameClient
