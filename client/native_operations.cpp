// The operations of the bridge module: one Android-side function each, arguments in the order
// of the Android method's parameters.
#include "client/native_module.h"

namespace GameClient {

// Ads.

void NativeModule::InitAds() { Send("initAds"); }
// A JObject argument travels as compact JSON text, for example {"id":"coin_small","n":2}. A null
// pointer goes as "{}", so the receiver gets an object to parse either way.
void NativeModule::UpdateAdsConfig(const JObject::Ptr& info) { Send("updateAdsConfig", info); }
// The answer is read from the value Send returns, so it is known when the method returns; the
// operations that take callbacks report through those instead.
bool NativeModule::IsVideoAdsReady(const std::string& placement) { return Send("isVideoAdsReady", placement).AsBool(); }

// Each callback crosses the bridge as an integer id, with -1 for a null one. Both parameters have
// the same type, so a swapped start and finish would still compile and only show up at run time.
void NativeModule::ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish) {
  Send("showVideoAds", placement, start, finish);
}

void NativeModule::ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish) {
  Send("showInterAds", placement, start, finish);
}

// The flag goes last, after both callbacks, because arguments are matched by position and not by
// name.
void NativeModule::ShowBannerAds(const std::string& placement, NativeCallback start, NativeCallback finish, bool isTop) {
  Send("showBannerAds", placement, start, finish, isTop);
}

void NativeModule::HideBannerAds() { Send("hideBannerAds"); }
// Here info is already text and is passed on as it stands, unlike the JObject arguments, which are
// turned into JSON on the way.
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) { Send("showNativeAds", placement, info); }
void NativeModule::HideNativeAds() { Send("hideNativeAds"); }
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) { Send("showFloatAds", placement, info); }
void NativeModule::HideFloatAds() { Send("hideFloatAds"); }
void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) { Send("showBoxAds", placement, info); }
void NativeModule::HideBoxAds() { Send("hideBoxAds"); }

// Account and store.

void NativeModule::Login(const JObject::Ptr& ext, NativeCallback cb) { Send("login", ext, cb); }
void NativeModule::Logout() { Send("logout"); }
void NativeModule::OpenUserCenter() { Send("openUserCenter"); }
// Both arguments may be null: the call then carries "{}" and the callback id -1.
void NativeModule::Order(const JObject::Ptr& info, NativeCallback cb) { Send("order", info, cb); }
void NativeModule::Restore(const JObject::Ptr& info, NativeCallback cb) { Send("restore", info, cb); }
void NativeModule::CheckSubscription(const JObject::Ptr& info, NativeCallback cb) { Send("checkSubscription", info, cb); }
void NativeModule::UpdatePrice(const JObject::Ptr& info) { Send("updatePrice", info); }

// Answered on the spot without Send, so it works before a host has started. The callback runs
// inside this call, so the caller must have its own state ready before calling.
void NativeModule::RequestTracking(const NativeCallback& cb) {
  // An empty callback is skipped, since calling an empty function object would throw.
  if (cb) cb(JObject::New({{"Status", 1}}));
}

// Device.

std::string NativeModule::GetPkgType() { return TextOf(Send("getPkgType")); }

// Each call asks the Android side again and parses the text afresh; nothing is kept between calls,
// so a caller that needs the data often should hold on to the result.
NativeModule::JObject::Ptr NativeModule::GetDeviceInfo() { return JObject::OptParse(TextOf(Send("getDeviceInfo"))); }

std::string NativeModule::GetChannelName() { return TextOf(Send("getChannelName")); }

// The time must stay 64-bit: a value such as 1,700,000,000,000 does not fit an int, and a narrower
// type would change the argument that is sent.
void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t time, bool isRepeatDay) {
  Send("localNotification", title, message, time, isRepeatDay);
}

void NativeModule::CleanNotification() { Send("cleanNotification"); }
void NativeModule::Vibrator(int duration, int amplitude) { Send("vibrator", duration, amplitude); }
// The Android function has another name than this method; the string is what selects it, so
// renaming the method must leave the string alone.
void NativeModule::OpenNativeView(const std::string& url) { Send("openWebView", url); }
void NativeModule::Quit() { Send("quit"); }
void NativeModule::Review() { Send("review"); }
void NativeModule::MoreGame() { Send("moreGame"); }
void NativeModule::Home() { Send("home"); }

// Offered by the Android side without a caller in the app.

void NativeModule::InitLeaderboard() { Send("initLeaderboard"); }
void NativeModule::ShowLeaderboard(const std::string& id) { Send("showLeaderboard", id); }
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) { Send("reportLeaderboard", id, score); }

void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
  Send("share", text, imagePath, url);
}

void NativeModule::ConnectSNS(const std::string& snsName, NativeCallback cb) { Send("connectSNS", snsName, cb); }
void NativeModule::CameraScan(NativeCallback cb) { Send("cameraScan", cb); }

// The callback comes first here, while the other operations put it after their data. The order
// follows the Android method and must not be tidied up to match its neighbours.
void NativeModule::SavePhoto(NativeCallback cb, const std::string& fileName, const Native::Bytes& image) {
  Send("savePhoto", cb, fileName, image);
}

void NativeModule::CheckCloudArchive(const std::string& fileName, NativeCallback cb) { Send("checkCloudArchive", fileName, cb); }
void NativeModule::UploadCloudArchive(const std::string& fileName, NativeCallback cb) { Send("uploadCloudArchive", fileName, cb); }
void NativeModule::DownloadCloudArchive(const std::string& fileName, NativeCallback cb) {
  Send("downloadCloudArchive", fileName, cb);
}
void NativeModule::RemoveCloudArchive(const std::string& fileName, NativeCallback cb) { Send("removeCloudArchive", fileName, cb); }
// There is no callback and the result of Send is dropped, so a caller learns nothing from this
// call.
void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) { Send("queryAuthInfo", bizId, uid); }
void NativeModule::FetchAppLinkData(NativeCallback onDone) { Send("fetchAppLinkData", onDone); }

}  // namespace GameClient
