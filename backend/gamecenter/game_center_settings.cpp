/*
 * Load reads the asset and the environment afresh on each call and keeps nothing between calls;
 * IsHttps then judges the base URL it produced.
 */
#include "backend/gamecenter/game_center_settings.h"

#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

constexpr const char* kAsset = "ZyGameCenter";
constexpr float kDefaultConnectTimeout = 15;
constexpr float kDefaultIdleTimeout = 30;

// The variable's name is built from the field's: "BASE_URL" is paired with
// "ZY_GAMECENTER_BASE_URL".
std::string Field(const Engine::DataAsset* asset, const std::string& name) {
  return Engine::DataAsset::Setting(asset, name, "ZY_GAMECENTER_" + name);
}

float Seconds(const Engine::DataAsset* asset, const std::string& name, float fallback) {
  return Engine::DataAsset::SettingSeconds(asset, name, "ZY_GAMECENTER_" + name, fallback, "[ZyGameCenter]");
}

}  // namespace

GameCenterSettings GameCenterSettings::Load() {
  auto asset = Engine::Resources::Load<Engine::DataAsset>(kAsset);
  GameCenterSettings s;
  s.baseUrl = Field(asset.get(), "BASE_URL");
  while (!s.baseUrl.empty() && s.baseUrl.back() == '/') s.baseUrl.pop_back();
  s.connectTimeout = Seconds(asset.get(), "CONNECT_TIMEOUT", kDefaultConnectTimeout);
  s.idleTimeout = Seconds(asset.get(), "IDLE_TIMEOUT", kDefaultIdleTimeout);
  return s;
}

bool GameCenterSettings::IsHttps() const { return baseUrl.rfind("https://", 0) == 0 && baseUrl.size() > 8; }

}  // namespace ZyPlugin::ZyGameCenter
