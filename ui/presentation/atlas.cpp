/*
 * Turns an atlas JSON file into a table of sprites looked up by name. The loader finds the file
 * and returns the cached atlas or parses the text; Parse loads each sprite as it reads its path,
 * then BuildMap pairs sprites with names for GetSprite to search. The static initializer makes the
 * type loadable and has the cache emptied at a reset.
 */
#include "ui/presentation/atlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_kinds.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "engine/core/reset.h"
#include "foundation/resources/u_resources.h"

namespace {

std::map<std::string, std::shared_ptr<Atlas>>& Cache() {
  // Created on first use, so a load during static initialization elsewhere still finds a
  // constructed map.
  static std::map<std::string, std::shared_ptr<Atlas>> cache;
  return cache;
}

// Cached by the file found, like sprites, so every image of an atlas shares its sprites.
std::shared_ptr<Atlas> LoadAtlas(const std::string& path) {
  std::string file = Engine::Resources::FindFile(path, ".atlas.json");
  if (file.empty()) return nullptr;
  if (auto it = Cache().find(file); it != Cache().end()) return it->second;
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be read gives empty text, which Parse rejects with an error log.
  auto atlas = Atlas::Parse(std::string(std::istreambuf_iterator<char>(in), {}), file);
  // A failed parse is not cached, so the next load reads the file again and logs again.
  if (atlas) Cache().emplace(file, atlas);
  return atlas;
}

const bool g_registered = [] {
  Engine::ResourceLoaders::Register<Atlas>(LoadAtlas);
  // Through the resource manager too (downloaded files first); bundles carry no atlases.
  Engine::Detail::AddAssetKind({typeid(Atlas),
                                [](const std::string& path) { return Engine::Asset(Engine::ResourceLoaders::Load<Atlas>(path)); },
                                {},
                                nullptr});
  Engine::AddResetHandler([] { Cache().clear(); });
  return true;
}();

}  // namespace

std::shared_ptr<Atlas> Atlas::Parse(const std::string& json, const std::string& source) {
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below rejects.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  auto bad = [&](const std::string& why) {
    Engine::Debug::LogError("atlas " + source + ": " + why);
    return nullptr;
  };
  if (!doc.is_object()) return bad("not a JSON object");
  auto atlas = std::make_shared<Atlas>();
  if (doc.contains("SpriteNames")) {
    const auto& names = doc["SpriteNames"];
    if (!names.is_array()) return bad("\"SpriteNames\" is not an array");
    for (const auto& n : names) {
      if (!n.is_string()) return bad("\"SpriteNames\" holds a non-string");
      atlas->SpriteNames.push_back(n.get<std::string>());
    }
  }
  if (doc.contains("Sprites")) {
    const auto& sprites = doc["Sprites"];
    if (!sprites.is_array()) return bad("\"Sprites\" is not an array");
    // Set even when the array is empty, which leads to an empty map; a file without the key leaves
    // both unset.
    atlas->Sprites.emplace();
    for (const auto& s : sprites) {
      if (!s.is_null() && !s.is_string()) return bad("\"Sprites\" holds neither a path nor null");
      // A null still takes its place in the vector, so the sprites after it stay in line with
      // their names.
      atlas->Sprites->push_back(s.is_string() ? ZyPlugin::Update::UResources::Load<Engine::Sprite>(s.get<std::string>())
                                              : nullptr);
    }
  }
  if (doc.contains("SpriteAtlas") && doc["SpriteAtlas"].is_string()) atlas->SpriteAtlas = doc["SpriteAtlas"].get<std::string>();
  atlas->BuildMap();
  return atlas;
}

void Atlas::BuildMap() {
  if (!Sprites) return;
  // Starts from an empty map, so calling this again after changing the arrays rebuilds the table
  // instead of adding to it.
  Dics.emplace();
  // Parallel arrays: a name without a sprite (or the reverse) has nothing to pair with.
  size_t n = std::min(Sprites->size(), SpriteNames.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string& name = SpriteNames[i];
    if (!(*Sprites)[i]) {
      Engine::Debug::LogError("null sprite for " + name);
      continue;
    }
    Dics->try_emplace(name, (*Sprites)[i]);
  }
}

std::shared_ptr<Engine::Sprite> Atlas::GetSprite(const std::string& spriteName) {
  // Serves an atlas whose arrays were filled without Parse. Once the map exists it is not
  // refreshed here, so later changes to the arrays need a call to BuildMap.
  if (!Dics) BuildMap();
  if (!Dics) return nullptr;
  auto it = Dics->find(spriteName);
  return it == Dics->end() ? nullptr : it->second;
}
