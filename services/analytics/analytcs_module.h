#pragma once
// AnalytcsModule: the fourth client module (Client::Ins()->Analytcs). Its start asks the bridge
// for tracking, starts the game-service backend client with the app's identity and fixes the
// device id, then continues at once. Events reach the Android side through the bridge:
//   host->Analytcs->Event("Level_Start", std::nullopt, &params, "");   // what StatEvent does
// Values keep their kind when they are texts or numbers (an int arrives as an Integer, other
// numbers as Doubles); anything else is sent as its text: a bool as "True" or "False", a JSON
// node as its JSON text. A value of a kind with no text is left out with an error.
#include <optional>
#include <string>

#include "backend/gamecenter/zy_game_config.h"
#include "client/base_module.h"
#include "client/native_module.h"

namespace GameClient {

class AnalytcsModule : public BaseModule {
 public:
  using EventParams = NativeModule::EventParams;

  // Who the app is for the game-service backend; every property is read afresh from the host.
  class ZyGameConfig : public ZyPlugin::ZyGameCenter::ZyGameConfig {
   public:
    std::optional<std::string> AppID() const override;
    std::optional<std::string> UDID() const override;
    std::optional<std::string> PkgType() const override;
    // The build's version code, a point and the patch level: "12.-1" without a patch index.
    std::optional<std::string> PkgVersion() const override;
    ZyPlugin::Data::Json::JObject::Ptr DeviceInfo() const override;
  };

  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

  // `label` is not used; a null `param` reports an empty map.
  void Event(const std::string& id, const std::optional<std::string>& label, const EventParams* param,
             const std::string& platform);
  void SetValid();
  void OnStart() {}
  void OnEnd() {}
  void SetAccount(const std::string& /*id*/, const std::string& /*name*/) {}
};

}  // namespace GameClient
