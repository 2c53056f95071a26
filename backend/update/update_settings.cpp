/*
 * Builds one settings value by lending a loaded data asset, as a raw pointer, to small helpers
 * that prefix the variable names, supply the timeout defaults and tidy the base addresses.
 */
#include "backend/update/update_settings.h"

#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"

namespace ZyPlugin::Update {
namespace {

constexpr const char* kAsset = "UpdateManager";
constexpr float kDefaultConnectTimeout = 15;
constexpr float kDefaultIdleTimeout = 30;

std::string Field(const Engine::DataAsset* asset, const std::string& name) {
  return Engine::DataAsset::Setting(asset, name, "ZY_UPDATE_" + name);
}

float Seconds(const Engine::DataAsset* asset, const std::string& name, float fallback) {
  return Engine::DataAsset::SettingSeconds(asset, name, "ZY_UPDATE_" + name, fallback, "[Update]");
}

// Strips every trailing slash, so a path that begins with "/" can be appended without doubling it:
// "host//" becomes "host", and a value of slashes alone becomes empty.
std::string Origin(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

UpdateSettings UpdateSettings::Load() {
  auto asset = Engine::Resources::Load<Engine::DataAsset>(kAsset);
  UpdateSettings s;
  s.patchBaseUrl = Origin(Field(asset.get(), "PATCH_BASE_URL"));
  s.mainBaseUrl = Origin(Field(asset.get(), "MAIN_BASE_URL"));
  s.connectTimeout = Seconds(asset.get(), "CONNECT_TIMEOUT", kDefaultConnectTimeout);
  s.idleTimeout = Seconds(asset.get(), "IDLE_TIMEOUT", kDefaultIdleTimeout);
  return s;
}

}  // namespace ZyPlugin::Update
