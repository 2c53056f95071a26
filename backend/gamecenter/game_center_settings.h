#pragma once
// The game-service client's settings: the data asset "ZyGameCenter" (resources/ZyGameCenter.asset.json),
// each field overridable by the environment variable "ZY_GAMECENTER_" + its name:
//   BASE_URL         the backend's https origin ("/" at the end is dropped); empty (the default):
//                    no backend, so nothing is sent and no name is looked up
//   CONNECT_TIMEOUT  seconds to reach the backend
//   IDLE_TIMEOUT     seconds a request may go without a byte moving
// Read again at each use, so tests and a changed environment take effect at once.
#include <string>

namespace ZyPlugin::ZyGameCenter {

struct GameCenterSettings {
  std::string baseUrl;
  float connectTimeout = 0;
  float idleTimeout = 0;

  static GameCenterSettings Load();
  // Requests go only to an https origin: certificates are what keep the device id private.
  bool IsHttps() const;
};

}  // namespace ZyPlugin::ZyGameCenter
