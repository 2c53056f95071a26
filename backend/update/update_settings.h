#pragma once
// The patch updater's settings: the data asset "UpdateManager" (resources/UpdateManager.asset.json),
// each field overridable by the environment variable "ZY_UPDATE_" + its name:
//   PATCH_BASE_URL   the address part of the default patch template (before "/PatchDownload/...")
//   MAIN_BASE_URL    the address part of the default full-package address (before "/MainDownload/...")
//   CONNECT_TIMEOUT  seconds to reach the update server
//   IDLE_TIMEOUT     seconds a request may go without a byte moving
// Read again at each use.
#include <string>

namespace ZyPlugin::Update {

struct UpdateSettings {
  std::string patchBaseUrl;
  std::string mainBaseUrl;
  float connectTimeout = 0;
  float idleTimeout = 0;

  static UpdateSettings Load();
};

}  // namespace ZyPlugin::Update
