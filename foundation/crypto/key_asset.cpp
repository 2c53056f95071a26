#include "foundation/crypto/key_asset.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace ZyPlugin::Security::detail {
namespace {

constexpr const char* kExtension = ".asset.json";

// "" when the resource roots have no such asset.
std::string AssetPath(std::string_view assetName) {
  if (const char* dir = std::getenv(kKeyDirVariable); dir && *dir) {
    return std::string(dir) + "/" + std::string(assetName) + kExtension;
  }
  return Engine::Resources::FindFile(std::string(assetName), kExtension);
}

std::string Fail(std::string_view assetName, const std::string& path, std::string_view why) {
  Engine::Debug::LogError("key asset \"" + std::string(assetName) + "\" (" + path + "): " + std::string(why));
  return {};
}

}  // namespace

std::string ReadKeyField(std::string_view assetName, std::string_view field) {
  const std::string path = AssetPath(assetName);
  if (path.empty()) return Fail(assetName, std::string(assetName) + kExtension, "not found in the resources");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(assetName, path, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();

  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) return Fail(assetName, path, "is not a JSON object");
  const auto it = json.find(field);
  if (it == json.end() || !it->is_string()) {
    return Fail(assetName, path, "has no text field \"" + std::string(field) + "\"");
  }
  return it->get<std::string>();
}

}  // namespace ZyPlugin::Security::detail
