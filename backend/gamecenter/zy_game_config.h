#pragma once
// ZyGameConfig: who the app is, as the game-service backend knows it. The app implements it;
// the client reads every property afresh at each use. An empty optional stands for a null text.
#include <optional>
#include <string>

#include "foundation/json/json.h"

namespace ZyPlugin::ZyGameCenter {

class ZyGameConfig {
 public:
  virtual ~ZyGameConfig() = default;
  // The app's id at the backend.
  virtual std::optional<std::string> AppID() const = 0;
  // The device id.
  virtual std::optional<std::string> UDID() const = 0;
  // The package or channel type.
  virtual std::optional<std::string> PkgType() const = 0;
  // The package version text.
  virtual std::optional<std::string> PkgVersion() const = 0;
  // Device data; may be null.
  virtual Data::Json::JObject::Ptr DeviceInfo() const = 0;
};

}  // namespace ZyPlugin::ZyGameCenter
