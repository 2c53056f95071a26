/*
 * Loads a text or binary resource as raw bytes and registers that loader for TextAsset.
 */
#include "engine/assets/text_asset.h"

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace Engine {

std::string TextAsset::text() const {
  std::string_view t = bytes_;
  // Only the view is shortened, so bytes() still returns the three-byte mark.
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  return std::string(t);
}

namespace {

// "en/Table" gives "Table"; a path without a slash is returned whole.
std::string LastName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<TextAsset> LoadText(const std::string& path) {
  std::string file = Resources::FindFile(path, {".txt", ".json", ".bytes"});
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // An empty file passes: its failed insertion marks the string stream, not this one, and the
  // asset then has no bytes.
  if (!in) {
    Debug::LogError("text asset " + path + ": " + file + " could not be read");
    return nullptr;
  }
  return std::make_shared<TextAsset>(LastName(path), bytes.str());
}

[[maybe_unused]] const bool kRegistered = [] {
  ResourceLoaders::Register<TextAsset>(LoadText);
  return true;
}();

}  // namespace
}  // namespace Engine
