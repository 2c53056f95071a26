/*
 * Links the app to the Android bridge and to the game-service backend. Init requests tracking,
 * hands the backend a config object and fixes the device id; the backend can then read the app's
 * identity through that object whenever it needs it. Event sorts its values by their exact type,
 * turns those the bridge is not meant to type into text and passes the list on. Bridge and host
 * are looked up at each use, so their absence is handled where it occurs.
 */
#include "services/analytics/analytcs_module.h"

#include <cstdint>
#include <typeinfo>

#include "backend/gamecenter/zy_game_center.h"
#include "backend/update/update_manager.h"
#include "client/client.h"
#include "client/module_factory.h"
#include "engine/core/debug.h"

GAMECLIENT_MODULE(GameClient::AnalytcsModule);

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JArray;
using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Data::Json::JToken;

// Null both without a host and for a host without a bridge, so callers test the result before
// using it.
NativeModule* Bridge() {
  Client* host = Client::Ins();
  return host ? host->Native : nullptr;
}


// Compares exact types with no conversion, because std::any hands back a value only as the type it
// was stored with.
template <class... T>
bool IsOneOf(const std::type_info& t) {
  return ((t == typeid(T)) || ...);
}

// Texts and numbers pass with their exact kind; the bridge types them for the Android side.
bool PassesUnchanged(const std::any& v) {
  // bool, char and const char* are absent on purpose of TextOf, which turns them into text. long
  // long stands beside int64_t because on some platforms that is long, a distinct type.
  return IsOneOf<std::string, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                 long long, unsigned long long, float, double>(v.type());
}

// Has to be tried for each pointer type, as a JObject::Ptr in an any is not found as a
// JToken::Ptr. A null node still counts as a match and gives "null".
template <class P>
bool JsonText(const std::any& v, std::string& out) {
  if (v.type() != typeid(P)) return false;
  const P& node = std::any_cast<const P&>(v);
  out = node ? node->ToString() : "null";
  return true;
}

// The text of any other value, or nothing when its kind has none.
std::optional<std::string> TextOf(const std::any& v) {
  const std::type_info& t = v.type();
  if (t == typeid(bool)) return std::any_cast<bool>(v) ? "True" : "False";
  // Needs a non-null pointer; Event guarantees it by asking IsNull first.
  if (t == typeid(const char*)) return std::string(std::any_cast<const char*>(v));
  if (t == typeid(char)) return std::string(1, std::any_cast<char>(v));
  std::string json;
  if (JsonText<JToken::Ptr>(v, json) || JsonText<JObject::Ptr>(v, json) || JsonText<JArray::Ptr>(v, json)) return json;
  return std::nullopt;
}

// Covers an empty any, a stored nullptr and a null C string, but not a null JSON pointer, which
// goes out as the text "null".
bool IsNull(const std::any& v) {
  return !v.has_value() || v.type() == typeid(std::nullptr_t) ||
         (v.type() == typeid(const char*) && !std::any_cast<const char*>(v));
}

}  // namespace

void AnalytcsModule::Init(Db, Json, std::function<void()> cb) {
  // The empty callback means that the start does not wait for the answer.
  if (NativeModule* bridge = Bridge()) bridge->RequestTracking([](const JObject::Ptr&) {});
  ZyPlugin::ZyGameCenter::ZyGameCenter::Init(std::make_shared<ZyGameConfig>());
  // The first call fixes the device id and stores it.
  if (NativeModule* bridge = Bridge()) bridge->GetDeviceID();
  if (cb) cb();
}

void AnalytcsModule::Event(const std::string& id, const std::optional<std::string>&, const EventParams* param,
                           const std::string& platform) {
  NativeModule* bridge = Bridge();
  if (!bridge) {
    Engine::Debug::LogError("AnalytcsModule: no bridge to report " + id);
    return;
  }
  // A fresh list leaves the caller's parameters untouched and keeps their order.
  EventParams values;
  if (param) {
    for (const auto& [key, value] : *param) {
      // A null value goes on as it is: the bridge leaves it out.
      if (IsNull(value) || PassesUnchanged(value)) {
        values.emplace_back(key, value);
      } else if (auto text = TextOf(value)) {
        values.emplace_back(key, std::move(*text));
      } else {
        // Drops this one value; the event still goes out with the others.
        Engine::Debug::LogError("AnalytcsModule: " + id + ": the value of \"" + key + "\" has no text; left out");
      }
    }
  }
  bridge->ReportEvent(platform, id, values);
}

void AnalytcsModule::SetValid() { ZyPlugin::ZyGameCenter::ZyGameCenter::SetValid(); }

std::optional<std::string> AnalytcsModule::ZyGameConfig::AppID() const {
  Client* host = Client::Ins();
  if (!host) return std::nullopt;
  return host->Config->ZyGameAppID;
}

std::optional<std::string> AnalytcsModule::ZyGameConfig::UDID() const {
  NativeModule* bridge = Bridge();
  if (!bridge) return std::nullopt;
  return bridge->GetDeviceID();
}

std::optional<std::string> AnalytcsModule::ZyGameConfig::PkgType() const {
  NativeModule* bridge = Bridge();
  if (!bridge) return std::nullopt;
  return bridge->GetPkgType();
}

std::optional<std::string> AnalytcsModule::ZyGameConfig::PkgVersion() const {
  Client* host = Client::Ins();
  if (!host) return std::nullopt;
  return std::to_string(host->Config->VersionCode) + "." + std::to_string(ZyPlugin::Update::UpdateManager::Ins()->PatchVersionCode());
}

JObject::Ptr AnalytcsModule::ZyGameConfig::DeviceInfo() const {
  NativeModule* bridge = Bridge();
  return bridge ? bridge->GetDeviceInfo() : nullptr;
}

}  // namespace GameClient
