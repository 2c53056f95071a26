#include "client/native_module.h"

#include <algorithm>
#include <stdexcept>

#include "client/client.h"
#include "client/defines.h"
#include "client/module_factory.h"
#include "engine/core/debug.h"
#include "engine/core/reset.h"
#include "engine/platform/system_info.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "native/desktop.h"

GAMECLIENT_MODULE(GameClient::NativeModule);

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;

constexpr int kBridgeClassName = 2;  // entry class getV: the bridge class
constexpr int kCallbackName = 3;     // bridge class getV: the callback interface
constexpr const char* kNullUuid = "00000000-0000-0000-0000-000000000000";

// A reset engine is a new run: the Android side is opened afresh.
const bool g_resetRegistered = [] {
  Engine::AddResetHandler([] {
    NativeModule::nativeClass.reset();
    NativeModule::ins.reset();
    NativeModule::_deviceID.clear();
  });
  return true;
}();

// The app's package identifier. This build runs beside the desktop Android side, whose
// settings name the package.
std::string AppIdentifier() { return Native::Desktop::Ins().PackageId(); }

// The registry the Android side's calls go to: the current host's bridge module. During a
// restart there is none, and the call is dropped.
NativeDelegate* CurrentRegistry(const std::string& what) {
  Client* host = Client::Ins();
  if (host && host->Native && host->Native->nativeDelegate) return host->Native->nativeDelegate.get();
  Engine::Debug::LogWarning("[Native] no bridge module: " + what + " dropped");
  return nullptr;
}

}  // namespace

NativeModule::AndroidDelegate::AndroidDelegate(std::string interfaceName) : Native::Proxy(std::move(interfaceName)) {
  On("onCallback", {Native::Type::Int, Native::Type::String}, [](const Native::Args& a) {
    int id = a[0].AsInt();
    if (auto* registry = CurrentRegistry("callback " + std::to_string(id))) registry->OnCallback(id, TextOf(a[1]));
  });
  On("onEvent", {Native::Type::String, Native::Type::String}, [](const Native::Args& a) {
    std::string evt = TextOf(a[0]);
    if (auto* registry = CurrentRegistry("event " + evt)) registry->OnEvent(evt, TextOf(a[1]));
  });
}

const std::map<std::string, int, std::less<>>& NativeModule::funcIdMap() {
  static const std::map<std::string, int, std::less<>> map = {
      {"ins", 0},                   {"setCallback", 1},         {"reportEvent", 2},
      {"getChannelName", 3},        {"getPkgType", 4},          {"getDeviceID", 5},
      {"getDeviceInfo", 6},         {"init", 10},               {"login", 11},
      {"logout", 12},               {"order", 13},              {"restore", 14},
      {"openUserCenter", 15},       {"quit", 16},               {"openWebView", 17},
      {"review", 18},               {"moreGame", 19},           {"initAds", 20},
      {"isVideoAdsReady", 21},      {"showVideoAds", 22},       {"showInterAds", 23},
      {"showBannerAds", 24},        {"hideBannerAds", 25},      {"showNativeAds", 26},
      {"hideNativeAds", 27},        {"showFloatAds", 28},       {"hideFloatAds", 29},
      {"initLeaderboard", 30},      {"showLeaderboard", 31},    {"reportLeaderboard", 32},
      {"share", 33},                {"vibrator", 34},           {"connectSNS", 35},
      {"localNotification", 36},    {"cleanNotification", 37},  {"updatePrice", 38},
      {"home", 39},                 {"checkSubscription", 40},  {"showBoxAds", 41},
      {"hideBoxAds", 42},           {"cameraScan", 43},         {"savePhoto", 44},
      {"checkCloudArchive", 45},    {"uploadCloudArchive", 46}, {"downloadCloudArchive", 47},
      {"updateAdsConfig", 48},      {"queryAuthInfo", 49},      {"fetchAppLinkData", 50},
      {"removeCloudArchive", 52},
  };
  return map;
}

Native::ObjectRef NativeModule::GetJavaIns() {
  if (ins) return ins;
  Native::ClassRef entry = Native::FindClass(AppIdentifier() + ".AppActivity");
  entry->CallStatic("loadAll");
  nativeClass = Native::FindClass(entry->CallStatic("getV", {kBridgeClassName}).AsString());
  ins = nativeClass->CallStatic(getFunc("ins")).AsObject();
  return ins;
}

std::string NativeModule::getFunc(std::string_view name) {
  auto it = funcIdMap().find(name);
  if (it == funcIdMap().end()) throw std::runtime_error("NativeFunc " + std::string(name) + " not found in dict");
  if (!nativeClass) GetJavaIns();
  std::string method = TextOf(nativeClass->CallStatic("getFunc", {it->second}));
  if (method.empty()) throw std::runtime_error("NativeFunc " + std::string(name) + " not found");
  return method;
}

Native::Value NativeModule::Arg(const JObject::Ptr& json) { return json ? json->ToString() : std::string("{}"); }

// The handshake.

void NativeModule::Init(Db, Json, std::function<void()> cb) {
  nativeDelegate = std::make_unique<NativeDelegate>();
  RegisterEvent(Defines::ConfigUpdateEvent, [](const JObject::Ptr& config) {
    if (Client* host = Client::Ins()) host->Config->UpdateThirdConfig(config);
  });
  GetJavaIns();
  auto proxy = std::make_shared<AndroidDelegate>(TextOf(nativeClass->CallStatic("getV", {kCallbackName})));
  Send("setCallback", Native::ObjectRef(proxy));
  Send("init", NativeCallback([this, cb = std::move(cb)](const JObject::Ptr& answer) { OnHandshake(answer, cb); }));
}

void NativeModule::OnHandshake(const JObject::Ptr& answer, const std::function<void()>& cb) {
  // The answer may carry login data: it is kept in memory and never logged.
  if (!answer) Engine::Debug::LogWarning("[Native] the init answer is not a JSON object; start-up goes on without it");
  JObject::Ptr config = answer ? (*answer)["Config"]->GetObject() : nullptr;
  JObject::Ptr login = answer ? (*answer)["LoginData"]->GetObject() : nullptr;
  if (Client* host = Client::Ins()) {
    host->Config->UpdateNativeConfig(config ? config : JObject::New());
  }
  OnLoginData.Invoke(login);
  if (cb) cb();
}

void NativeModule::Destroy() {
  nativeDelegate->cbList.clear();
  nativeDelegate->evtList.clear();
}

// Events and the device id.

void NativeModule::RegisterEvent(const std::string& evt, NativeHandler cb) { nativeDelegate->RegisterEvent(evt, std::move(cb)); }

void NativeModule::RemoveEvent(const std::string& evt, const NativeHandler& cb) { nativeDelegate->RemoveEvent(evt, cb); }

void NativeModule::OnEvent(const std::string& evt, std::string_view content) { nativeDelegate->OnEvent(evt, content); }

std::string NativeModule::GetDeviceID() {
  if (!_deviceID.empty()) return _deviceID;
  std::string stored = ZyPlugin::Security::PlayerPrefsAES::GetString(Defines::SettingUDID, "");
  if (!stored.empty()) return _deviceID = stored;
  std::string id = TextOf(Send("getDeviceID"));
  id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
  if (id.empty() || id == kNullUuid) id = Engine::SystemInfo::deviceUniqueIdentifier();
  ZyPlugin::Security::PlayerPrefsAES::SetString(Defines::SettingUDID, id);
  return _deviceID = id;
}

}  // namespace GameClient
