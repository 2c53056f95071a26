#include "backend/gamecenter/game_center_settings.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

constexpr const char* kAsset = "ZyGameCenter";
constexpr float kDefaultConnectTimeout = 15;
constexpr float kDefaultIdleTimeout = 30;

std::string Field(const Engine::DataAsset* asset, const std::string& name) {
  std::string variable = "ZY_GAMECENTER_" + name;
  if (const char* env = std::getenv(variable.c_str()); env && *env) return env;
  const std::string* value = asset ? asset->Find(name) : nullptr;
  return value ? *value : std::string();
}

float Seconds(const Engine::DataAsset* asset, const std::string& name, float fallback) {
  std::string text = Field(asset, name);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !(value > 0)) {
    if (!text.empty()) Engine::Debug::LogError("[ZyGameCenter] setting " + name + " is not a number of seconds: " + text);
    return fallback;
  }
  return value;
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
