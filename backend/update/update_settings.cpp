#include "backend/update/update_settings.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace ZyPlugin::Update {
namespace {

constexpr const char* kAsset = "UpdateManager";
constexpr float kDefaultConnectTimeout = 15;
constexpr float kDefaultIdleTimeout = 30;

std::string Field(const Engine::DataAsset* asset, const std::string& name) {
  std::string variable = "ZY_UPDATE_" + name;
  if (const char* env = std::getenv(variable.c_str()); env && *env) return env;
  const std::string* value = asset ? asset->Find(name) : nullptr;
  return value ? *value : std::string();
}

float Seconds(const Engine::DataAsset* asset, const std::string& name, float fallback) {
  std::string text = Field(asset, name);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !(value > 0)) {
    if (!text.empty()) Engine::Debug::LogError("[Update] setting " + name + " is not a number of seconds: " + text);
    return fallback;
  }
  return value;
}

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
