#include "native/desktop_functions.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "native/device_identity.h"
#include "native/java_lang.h"

namespace Native {
namespace {

using nlohmann::json;
using Info = DesktopFunctions::Info;

void Log(const std::string& line) { Engine::Debug::Log("[Native] " + line); }

// A callback id of -1 stands for no callback: nobody waits for it.
void AnswerNextFrame(DesktopCore& d, std::int32_t id, std::string content) {
  if (id < 0) return;
  d.After(1, [&d, id, content = std::move(content)] { d.SendCallback(id, content); });
}

json ParseObject(const Value& v) {
  if (v.kind() != Value::Kind::String) return json::object();
  json doc = json::parse(v.AsString(), nullptr, false);
  return doc.is_object() ? doc : json::object();
}

std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}

std::string ArgsText(const Args& a) {
  std::string out;
  for (const auto& v : a) out += (out.empty() ? "" : ", ") + v.ToString();
  return out;
}

// Device functions with nothing to answer.
Value Logged(DesktopCore&, const Info& f, const Args& a) {
  Log(std::string(f.name) + (a.empty() ? "" : " " + ArgsText(a)));
  return {};
}

// Functions whose arguments may carry account data: the name only.
Value LoggedByName(DesktopCore&, const Info& f, const Args&) {
  Log(f.name);
  return {};
}

// Functions answered through their callback (the int parameter) with the settings' "Answers" text.
Value Answered(DesktopCore& d, const Info& f, const Args& a) {
  Log(f.name);
  auto cb = std::find(f.sig.params.begin(), f.sig.params.end(), Type::Int) - f.sig.params.begin();
  AnswerNextFrame(d, a[cb].AsInt(), d.settings.AnswerOf(f.name));
  return {};
}

Value Instance(DesktopCore& d, const Info&, const Args&) {
  if (!d.loaded) throw JavaException("java.lang.IllegalStateException", "loadAll() has not run");
  return d.bridge;
}

Value SetCallback(DesktopCore& d, const Info&, const Args& a) {
  if (a[0].IsNull() || !a[0].AsObject()->InstanceOf(d.callbackInterface)) {
    throw JavaException("java.lang.ClassCastException", a[0].JavaType() + " is not " + d.callbackInterface);
  }
  d.proxy = a[0].AsObject();
  Log("callback set");
  return {};
}

Value ReportEvent(DesktopCore&, const Info&, const Args& a) {
  if (a[2].kind() != Value::Kind::Object || !dynamic_cast<const HashMap*>(a[2].AsObject().get())) {
    throw JavaException("java.lang.ClassCastException", a[2].JavaType() + " is not java.util.HashMap");
  }
  Log("reportEvent " + a[0].ToString() + " " + a[1].ToString() + " " + a[2].ToString());
  return {};
}

Value ChannelName(DesktopCore& d, const Info&, const Args&) { return d.settings.channelName; }
Value PkgType(DesktopCore& d, const Info&, const Args&) { return d.settings.pkgType; }

Value DeviceId(DesktopCore& d, const Info&, const Args&) {
  if (!d.settings.deviceId.empty()) return d.settings.deviceId;
  return DerivedDeviceId(MachineId(), "native-device-id:" + d.settings.packageId);
}

Value DeviceInfo(DesktopCore& d, const Info&, const Args&) {
  json info = MachineDeviceInfo();
  info.merge_patch(d.settings.deviceInfo);
  return info.dump();
}

// The answer carries login data: it goes to the app only, never to the log.
Value Init(DesktopCore& d, const Info&, const Args& a) {
  Log("init");
  AnswerNextFrame(d, a[0].AsInt(), d.HandshakeAnswer());
  return {};
}

Value OpenWebView(DesktopCore& d, const Info&, const Args& a) {
  std::string url = a[0].IsNull() ? "" : a[0].AsString();
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
    Engine::Debug::LogWarning("[Native] openWebView refused: not an http or https address");
    return {};
  }
  // Query and fragment may carry account data.
  Log("openWebView " + url.substr(0, url.find_first_of("?#")));
  d.OpenUrl(url);
  return {};
}

// A full-screen ad: start, the app paused while it shows, then resumed and finish.
void FullScreen(DesktopCore& d, const AdSettings& ad, const char* kind, std::int32_t start, std::int32_t finish) {
  Log(std::string("show ") + kind + (ad.ready ? "" : ": none ready"));
  if (!ad.ready) {
    AnswerNextFrame(d, finish, R"({"Status":false})");
    return;
  }
  d.After(1, [&d, start, text = AnswerText(ad.start)] {
    if (start >= 0) d.SendCallback(start, text);
    d.PauseApp(true);
  });
  d.AfterSeconds(ad.seconds, [&d, finish, text = AnswerText(ad.finish)] {
    d.PauseApp(false);
    if (finish >= 0) d.SendCallback(finish, text);
  });
}

Value IsVideoReady(DesktopCore& d, const Info&, const Args&) { return d.settings.video.ready; }

Value ShowVideo(DesktopCore& d, const Info&, const Args& a) {
  FullScreen(d, d.settings.video, "rewarded video", a[1].AsInt(), a[2].AsInt());
  return {};
}

Value ShowInter(DesktopCore& d, const Info&, const Args& a) {
  FullScreen(d, d.settings.inter, "interstitial", a[1].AsInt(), a[2].AsInt());
  return {};
}

// One banner at a time: its finish answers when it is hidden or replaced.
Value ShowBanner(DesktopCore& d, const Info&, const Args& a) {
  const AdSettings& banner = d.settings.banner;
  Log(std::string("show banner at the ") + (a[3].AsBool() ? "top" : "bottom") + (banner.ready ? "" : ": none ready"));
  if (!banner.ready) {
    AnswerNextFrame(d, a[2].AsInt(), R"({"Status":false})");
    return {};
  }
  AnswerNextFrame(d, d.bannerFinish, AnswerText(banner.finish));
  AnswerNextFrame(d, a[1].AsInt(), AnswerText(banner.start));
  d.bannerFinish = a[2].AsInt();
  return {};
}

Value HideBanner(DesktopCore& d, const Info&, const Args&) {
  Log("hide banner");
  AnswerNextFrame(d, d.bannerFinish, AnswerText(d.settings.banner.finish));
  d.bannerFinish = -1;
  return {};
}

// The simulated store. Pay data and answers may name the player: the log gets store ids only.
Value Order(DesktopCore& d, const Info&, const Args& a) {
  json info = ParseObject(a[0]);
  std::string id = Text(info, "storeID");
  auto product = d.settings.products.find(id);
  if (product == d.settings.products.end() || !product->second.pays) {
    Log("order " + id + ": not paid");
    AnswerNextFrame(d, a[1].AsInt(), "");
    return {};
  }
  DesktopStore& store = d.store;
  std::string orderId = Text(info, "orderId");
  if (orderId.empty()) orderId = "desktop-" + std::to_string(++store.orders);
  int type = info.value("type", json()).is_number_integer() ? info["type"].get<int>() : 0;
  if (type == 1 || type == 2) store.owned.insert(id);
  if (type == 2) store.subscribed.insert(id);
  Log("order " + id + ": paid");
  json outcome = {{"Status", true}, {"storeID", id}, {"orderId", orderId}, {"count", info.value("count", json(1))}};
  AnswerNextFrame(d, a[1].AsInt(), outcome.dump());
  d.After(1, [&d, result = json{{"storeID", id}, {"orderId", orderId}}.dump()] { d.SendEvent("IAP.Result", result); });
  return {};
}

Value Restore(DesktopCore& d, const Info&, const Args& a) {
  std::string id = Text(ParseObject(a[0]), "storeID");
  bool owned = d.store.owned.count(id) > 0;
  Log("restore " + id + (owned ? ": owned" : ": not owned"));
  AnswerNextFrame(d, a[1].AsInt(), owned ? json{{"Status", true}, {"storeID", id}}.dump() : "");
  return {};
}

Value CheckSubscription(DesktopCore& d, const Info&, const Args& a) {
  std::string id = Text(ParseObject(a[0]), "storeID");
  bool known = d.settings.products.count(id) > 0;
  bool active = d.store.subscribed.count(id) > 0;
  Log("checkSubscription " + id + (known ? (active ? ": active" : ": inactive") : ": unknown"));
  AnswerNextFrame(d, a[1].AsInt(), known ? json{{"IsAvailable", active}, {"storeID", id}}.dump() : "");
  return {};
}

// The store's display prices of the listed products come back as "IAP.Update".
Value UpdatePrice(DesktopCore& d, const Info&, const Args& a) {
  json prices = json::object();
  const json listed = ParseObject(a[0]);
  for (const auto& [id, type] : listed.items()) {
    auto product = d.settings.products.find(id);
    if (product != d.settings.products.end() && !product->second.price.empty()) prices[id] = product->second.price;
  }
  Log("updatePrice: " + std::to_string(prices.size()) + " known");
  if (!prices.empty()) d.After(1, [&d, text = prices.dump()] { d.SendEvent("IAP.Update", text); });
  return {};
}

Value Vibrator(DesktopCore&, const Info&, const Args& a) {
  Log("vibrate " + std::to_string(a[0].AsInt()) + " ms, amplitude " + std::to_string(a[1].AsInt()));
  return {};
}

Value LocalNotification(DesktopCore&, const Info&, const Args& a) {
  Log("notification \"" + a[0].ToString() + "\": \"" + a[1].ToString() + "\" at " + std::to_string(a[2].AsLong()) +
      " ms" + (a[3].AsBool() ? ", daily" : ""));
  return {};
}

Value SavePhoto(DesktopCore& d, const Info& f, const Args& a) {
  Log("savePhoto " + a[1].ToString() + ", " + std::to_string(a[2].IsNull() ? 0 : a[2].AsBytes().size()) + " bytes");
  AnswerNextFrame(d, a[0].AsInt(), d.settings.AnswerOf(f.name));
  return {};
}

constexpr Type V = Type::Void, I = Type::Int, J = Type::Long, Z = Type::Bool, S = Type::String, B = Type::Bytes,
               O = Type::Object;

}  // namespace

const std::vector<DesktopFunctions::Info>& DesktopFunctions::Table() {
  static const std::vector<Info> table = {
      {0, "ins", "getInstance", {{}, O}, Instance},
      {1, "setCallback", "setNativeCallback", {{O}, V}, SetCallback},
      {2, "reportEvent", "onReportEvent", {{S, S, O}, V}, ReportEvent},
      {3, "getChannelName", "channelName", {{}, S}, ChannelName},
      {4, "getPkgType", "packageType", {{}, S}, PkgType},
      {5, "getDeviceID", "deviceId", {{}, S}, DeviceId},
      {6, "getDeviceInfo", "deviceInfo", {{}, S}, DeviceInfo},
      {10, "init", "initNative", {{I}, V}, Init},
      {11, "login", "doLogin", {{S, I}, V}, Answered},
      {12, "logout", "doLogout", {{}, V}, LoggedByName},
      {13, "order", "doOrder", {{S, I}, V}, Order},
      {14, "restore", "doRestore", {{S, I}, V}, Restore},
      {15, "openUserCenter", "showUserCenter", {{}, V}, LoggedByName},
      {16, "quit", "doQuit", {{}, V}, Logged},
      {17, "openWebView", "showWebView", {{S}, V}, OpenWebView},
      {18, "review", "doReview", {{}, V}, Logged},
      {19, "moreGame", "showMoreGame", {{}, V}, Logged},
      {20, "initAds", "adsInit", {{}, V}, Logged},
      {21, "isVideoAdsReady", "adsVideoReady", {{S}, Z}, IsVideoReady},
      {22, "showVideoAds", "adsShowVideo", {{S, I, I}, V}, ShowVideo},
      {23, "showInterAds", "adsShowInter", {{S, I, I}, V}, ShowInter},
      {24, "showBannerAds", "adsShowBanner", {{S, I, I, Z}, V}, ShowBanner},
      {25, "hideBannerAds", "adsHideBanner", {{}, V}, HideBanner},
      {26, "showNativeAds", "adsShowNative", {{S, S}, V}, Logged},
      {27, "hideNativeAds", "adsHideNative", {{}, V}, Logged},
      {28, "showFloatAds", "adsShowFloat", {{S, S}, V}, Logged},
      {29, "hideFloatAds", "adsHideFloat", {{}, V}, Logged},
      {30, "initLeaderboard", "leaderboardInit", {{}, V}, Logged},
      {31, "showLeaderboard", "leaderboardShow", {{S}, V}, Logged},
      {32, "reportLeaderboard", "leaderboardReport", {{S, S}, V}, Logged},
      {33, "share", "doShare", {{S, S, S}, V}, Logged},
      {34, "vibrator", "doVibrate", {{I, I}, V}, Vibrator},
      {35, "connectSNS", "snsConnect", {{S, I}, V}, Answered},
      {36, "localNotification", "notifyLocal", {{S, S, J, Z}, V}, LocalNotification},
      {37, "cleanNotification", "notifyClean", {{}, V}, Logged},
      {38, "updatePrice", "iapUpdatePrice", {{S}, V}, UpdatePrice},
      {39, "home", "goHome", {{}, V}, Logged},
      {40, "checkSubscription", "iapCheckSubscription", {{S, I}, V}, CheckSubscription},
      {41, "showBoxAds", "adsShowBox", {{S, S}, V}, Logged},
      {42, "hideBoxAds", "adsHideBox", {{}, V}, Logged},
      {43, "cameraScan", "doCameraScan", {{I}, V}, Answered},
      {44, "savePhoto", "doSavePhoto", {{I, S, B}, V}, SavePhoto},
      {45, "checkCloudArchive", "cloudCheck", {{S, I}, V}, Answered},
      {46, "uploadCloudArchive", "cloudUpload", {{S, I}, V}, Answered},
      {47, "downloadCloudArchive", "cloudDownload", {{S, I}, V}, Answered},
      {48, "updateAdsConfig", "adsUpdateConfig", {{S}, V}, Logged},
      {49, "queryAuthInfo", "authQuery", {{S, S}, V}, LoggedByName},
      {50, "fetchAppLinkData", "appLinkFetch", {{I}, V}, Answered},
      {52, "removeCloudArchive", "cloudRemove", {{S, I}, V}, Answered},
  };
  return table;
}

const DesktopFunctions::Info* DesktopFunctions::Find(int number) {
  const auto& t = Table();
  auto it = std::find_if(t.begin(), t.end(), [number](const Info& f) { return f.number == number; });
  return it != t.end() ? &*it : nullptr;
}

}  // namespace Native
