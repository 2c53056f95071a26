/*
 * Finds a key asset, parses it and returns one of its text fields. LoadAsset chooses the source
 * and yields null on failure; ReadKeyField turns null or an absent field into a logged error and
 * an empty result through Fail. No key is kept here between calls, so a changed folder takes
 * effect on the next one.
 */
#include "foundation/crypto/key_asset.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace ZyPlugin::Security::detail {
namespace {

// Null when absent or malformed; the data-asset parser logs what is wrong with a file.
std::shared_ptr<Engine::DataAsset> LoadAsset(const std::string& name) {
  const char* dir = std::getenv(kKeyDirVariable);
  // An empty variable counts as unset. When it is set, the resources are not tried as a fallback.
  if (!dir || !*dir) return Engine::Resources::Load<Engine::DataAsset>(name);
  const std::string path = std::string(dir) + "/" + name + ".asset.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  return Engine::DataAsset::Parse(text.str(), name, path);
}

std::string Fail(const std::string& name, const std::string& why) {
  // Applies the same test as LoadAsset, so the message names the place that was searched.
  const char* dir = std::getenv(kKeyDirVariable);
  Engine::Debug::LogError("key asset \"" + name + "\" " + why + " (looked in " +
                          (dir && *dir ? std::string(kKeyDirVariable) + "=" + dir : "the resources") + ")");
  return {};
}

}  // namespace

std::string ReadKeyField(std::string_view assetName, std::string_view field) {
  const std::string name(assetName);
  const auto asset = LoadAsset(name);
  if (!asset) return Fail(name, "is missing or not an object of text fields");
  const std::string* value = asset->Find(field);
  if (!value) return Fail(name, "has no field \"" + std::string(field) + "\"");
  return *value;
}

}  // namespace ZyPlugin::Security::detail
