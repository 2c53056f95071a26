#pragma once
// ClientConfig: the build values of the enciphered resource "ClientConfig" and three layers
// of configuration filled while the app runs: native (what the Android side reports), server
// (the game-service backend's configuration) and third (pushed later by the Android side).
//   auto& config = *Client::Ins()->Config;
//   int seconds = config.IntInterval;                 // typed fields, read again after each merge
//   JToken::Ptr prices = config["IAPPrice"];          // third, then server, then native layer
//   config.UpdateNativeConfig(JObject::Parse(R"({"is_time":300})"));
// A lookup takes a layer's value only when it is present and not JSON null. Each field keeps its
// value until a layer holds one its accessor accepts (numbers and booleans may come as text).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "foundation/json/json.h"

namespace GameClient {

class IBuildConfig {
 public:
  virtual ~IBuildConfig() = default;
  virtual void Set(ZyPlugin::Data::Json::JObject::Ptr data) = 0;
};

class ClientConfig : public IBuildConfig, public ZyPlugin::Data::Json::IToJson {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;
  using JArray = ZyPlugin::Data::Json::JArray;
  using JToken = ZyPlugin::Data::Json::JToken;

  // Reads "ClientConfig", deciphers it with the DES key setting and calls Set; a resource that is
  // missing or does not decipher to a JSON object gives every build value its default.
  static std::unique_ptr<ClientConfig> Load();

  ClientConfig() = default;
  ClientConfig(const ClientConfig&) = delete;
  ClientConfig& operator=(const ClientConfig&) = delete;

  // Takes the build values and listens to the game-service client's configuration event.
  void Set(JObject::Ptr data) override;
  // Stops listening to that event (the host does it when it is destroyed).
  void DetachServerConfig() { serverConfigListener_.Unsubscribe(); }

  JToken::Ptr operator[](std::string_view name) const;

  // Each merges a non-null `config` deeply into its layer and reads every field again; then
  // OnChange runs in every case.
  void UpdateNativeConfig(JObject::Ptr config);
  void UpdateServerConfig(JObject::Ptr config);
  void UpdateThirdConfig(JObject::Ptr config);
  // Reads every layered field again.
  void Update();

  JObject::Ptr ToJson() const override;

  // Build values.
  std::string Version;
  int VersionCode = 0;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;
  std::string ZyGameAppID;

  // Layers, lowest priority first.
  JObject::Ptr NativeConfig = JObject::New();
  JObject::Ptr ServerConfig = JObject::New();
  JObject::Ptr ThirdConfig = JObject::New();

  // Layered values, in the order they are read again.
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseZorv = false;
  std::string ZorvAppID;
  bool IsPalvarin = false;
  bool IsConnectSNS = false;
  float SupportInterTime = 240.0f;
  int SupportInterLevel = 3;  // "is_level"
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::optional<std::string> CheckUpdateURL;  // copied from the game-service client
  std::optional<std::string> FeedbackURL;     // copied from the game-service client
  std::string ShareURL;                       // "share_url"
  JArray::Ptr AdHideTime;                     // null unless the value is an array
  int SafeTime = 120;                         // "is_safe_time", seconds
  int IntInterval = 240;                      // "is_time", seconds

  // Runs after every layer update; nothing in the app sets it.
  std::function<void()> OnChange;

 private:
  void AfterUpdate(JObject& layer, const JObject::Ptr& config);

  Engine::Subscription serverConfigListener_;
};

}  // namespace GameClient
