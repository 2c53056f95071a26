/*
 * Parses flat JSON objects into named string fields and registers the loader that finds them by
 * resource path. The setting helpers put an environment variable ahead of an asset's field, and
 * the seconds variant adds number checking on top of the plain one.
 */
#include "engine/assets/data_asset.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace Engine {

std::shared_ptr<DataAsset> DataAsset::Parse(std::string_view json, std::string name, const std::string& source) {
  // Members in file order, so the asset lists them as written.
  auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
  // Covers unparsable text as well, because a discarded value is not an object. An empty object
  // passes and gives an asset without fields.
  if (!doc.is_object()) {
    Debug::LogError(source + ": not a JSON object");
    return nullptr;
  }
  Fields fields;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      Debug::LogError(source + ": field \"" + key + "\" is not a string");
      return nullptr;
    }
    fields.emplace_back(key, value.get<std::string>());
  }
  return std::make_shared<DataAsset>(std::move(name), std::move(fields));
}

// The pointer refers into this asset, so it must not outlive it.
const std::string* DataAsset::Find(std::string_view field) const {
  for (const auto& [key, value] : fields_)
    if (key == field) return &value;
  return nullptr;
}

namespace {

std::shared_ptr<DataAsset> LoadData(const std::string& path) {
  std::string file = Resources::FindFile(path, ".asset.json");
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // For "Cfg/Keys" the asset is named "Keys", while errors cite "Cfg/Keys.asset.json".
  size_t slash = path.find_last_of('/');
  return DataAsset::Parse(text.str(), slash == std::string::npos ? path : path.substr(slash + 1), path + ".asset.json");
}

[[maybe_unused]] const bool kRegistered = [] {
  ResourceLoaders::Register<DataAsset>(LoadData);
  return true;
}();

}  // namespace

std::string DataAsset::Setting(const DataAsset* asset, std::string_view field, const std::string& env) {
  // A variable set to the empty string counts as unset, so it cannot blank out a field.
  if (const char* value = std::getenv(env.c_str()); value && *value) return value;
  const std::string* value = asset ? asset->Find(field) : nullptr;
  return value ? *value : std::string();
}

float DataAsset::SettingSeconds(const DataAsset* asset, std::string_view field, const std::string& env, float fallback,
                                std::string_view logPrefix) {
  std::string text = Setting(asset, field, env);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "2.5" gives 2.5, but "2.5s" stops at the "s" and falls back.
  // Writing !(value > 0) refuses zero, negatives and also NaN, which value <= 0 would let through.
  if (ec != std::errc() || end != text.data() + text.size() || !(value > 0)) {
    if (!text.empty())
      Debug::LogError(std::string(logPrefix) + " setting " + std::string(field) + " is not a number of seconds: " + text);
    return fallback;
  }
  return value;
}

}  // namespace Engine
