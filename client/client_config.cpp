/*
 * Builds the client configuration from a deciphered resource and keeps its typed fields in step
 * with three layers that are merged later. Load feeds the build values to Set, which also
 * subscribes to the game-service event that fills the server layer. Each layer update goes through
 * AfterUpdate, which merges and then has Update look every layered field up again. The typed
 * fields are therefore a cache of the lookups, and writing into a layer directly leaves them stale
 * until the next Update.
 */
#include "client/client_config.h"

#include <exception>

#include "backend/gamecenter/zy_game_center.h"
#include "client/text_resource.h"
#include "engine/core/debug.h"
#include "foundation/crypto/des_util.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;

// The deciphered build configuration; an empty object when it is missing or unreadable.
JObject::Ptr ReadBuildConfig() {
  auto text = LoadTextResource("ClientConfig");
  if (!text) {
    Engine::Debug::LogError("ClientConfig: the build configuration resource is missing");
    return JObject::New();
  }
  // A failure to decipher arrives as an exception; it is logged and turned into an empty object,
  // so Load still returns a configuration.
  try {
    return JObject::OptParse(ZyPlugin::Security::DESUtil::DefaultDecrypt(*text));
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("ClientConfig: the build configuration does not decipher: ") + e.what());
    return JObject::New();
  }
}

}  // namespace

std::unique_ptr<ClientConfig> ClientConfig::Load() {
  auto config = std::make_unique<ClientConfig>();
  config->Set(ReadBuildConfig());
  return config;
}

// `data` is dereferenced unchecked, so pass an empty object rather than null when there are no
// values.
void ClientConfig::Set(JObject::Ptr data) {
  Version = (*data)["Version"]->OptString("");
  VersionCode = (*data)["VersionCode"]->OptInt(0);
  TVMode = (*data)["TVMode"]->OptBool(false);
  Log = (*data)["Log"]->OptBool(false);
  ShowFPS = (*data)["ShowFPS"]->OptBool(false);
  ZyGameAppID = (*data)["ZyGameAppID"]->OptString("");
  // The listener captures this object's address, so it must be detached before the configuration
  // goes away.
  serverConfigListener_ =
      ZyPlugin::ZyGameCenter::ZyGameCenter::OnConfigInited().Subscribe([this](JObject::Ptr config) { UpdateServerConfig(std::move(config)); });
}

ClientConfig::JToken::Ptr ClientConfig::operator[](std::string_view name) const {
  if (auto v = (*ThirdConfig)[name]; v->IsValid()) return v;
  if (auto v = (*ServerConfig)[name]; v->IsValid()) return v;
  // The lowest layer's answer is returned unchecked, so callers get a token even for a missing key
  // or a JSON null.
  return (*NativeConfig)[name];
}

void ClientConfig::UpdateNativeConfig(JObject::Ptr config) { AfterUpdate(*NativeConfig, config); }
void ClientConfig::UpdateServerConfig(JObject::Ptr config) { AfterUpdate(*ServerConfig, config); }
void ClientConfig::UpdateThirdConfig(JObject::Ptr config) { AfterUpdate(*ThirdConfig, config); }

void ClientConfig::AfterUpdate(JObject& layer, const JObject::Ptr& config) {
  if (config) {
    layer.Merge(*config);
    Update();
  }
  if (OnChange) OnChange();
}

// Each accessor gets the field's current value as its fallback. The layer is chosen before the
// value is parsed: with "is_time" at "soon" in the server layer and 300 in the native one, the
// lookup yields "soon" and IntInterval stays as it was.
void ClientConfig::Update() {
  const ClientConfig& c = *this;
  TypeName = c["TypeName"]->OptString(TypeName);
  CanAutoLogin = c["CanAutoLogin"]->OptBool(CanAutoLogin);
  SupportPay = c["SupportPay"]->OptBool(SupportPay);
  SupportQuit = c["SupportQuit"]->OptBool(SupportQuit);
  SupportReview = c["SupportReview"]->OptBool(SupportReview);
  UseZorv = c["UseZorv"]->OptBool(UseZorv);
  ZorvAppID = c["ZorvAppID"]->OptString(ZorvAppID);
  IsPalvarin = c["IsPalvarin"]->OptBool(IsPalvarin);
  IsConnectSNS = c["IsConnectSNS"]->OptBool(IsConnectSNS);
  SupportInterTime = c["SupportInterTime"]->OptFloat(SupportInterTime);
  SupportInterLevel = c["is_level"]->OptInt(SupportInterLevel);
  SupportIAP = c["SupportIAP"]->OptBool(SupportIAP);
  SupportFeedback = c["SupportFeedback"]->OptBool(SupportFeedback);
  SupportUserCenter = c["SupportUserCenter"]->OptBool(SupportUserCenter);
  SupportCDKey = c["SupportCDKey"]->OptBool(SupportCDKey);
  SupportQRCode = c["SupportQRCode"]->OptBool(SupportQRCode);
  SupportShare = c["SupportShare"]->OptBool(SupportShare);
  SupportLeaderboard = c["SupportLeaderboard"]->OptBool(SupportLeaderboard);
  SupportSNS = c["SupportSNS"]->OptBool(SupportSNS);
  SupportMoreGame = c["SupportMoreGame"]->OptBool(SupportMoreGame);
  SupportScan = c["SupportScan"]->OptBool(SupportScan);
  CheckUpdateURL = ZyPlugin::ZyGameCenter::ZyGameCenter::CheckUpdateURL();
  FeedbackURL = ZyPlugin::ZyGameCenter::ZyGameCenter::FeedBackURL();
  ShareURL = c["share_url"]->OptString(ShareURL);
  // The fallback here is null, not the current array, so this field is cleared when the lookup
  // finds no array.
  AdHideTime = c["AdHideTime"]->OptArray(nullptr);
  SafeTime = c["is_safe_time"]->OptInt(SafeTime);
  IntInterval = c["is_time"]->OptInt(IntInterval);
}

JObject::Ptr ClientConfig::ToJson() const {
  return JObject::New({{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}, {"ZyGameAppID", ZyGameAppID}});
}

}  // namespace GameClient
