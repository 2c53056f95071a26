#pragma once
// Atlas: a table of named sprites, the resource P.atlas.json:
//   {"Sprites": ["TextTexture/de/start", null], "SpriteNames": ["start", "quit"]}
// Sprites are resource paths (null, or a path nothing provides, is a null sprite); names run
// parallel to them. Loaded through the resource loaders, so the language-aware loader finds
// "de/TextTexture" before "en/TextTexture":
//   auto atlas = ZyPlugin::Localization::LResources::Load<Atlas>("TextTexture");
//   std::shared_ptr<Engine::Sprite> s = atlas ? atlas->GetSprite("start") : nullptr;
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

class Atlas {
 public:
  // Absent when the file has no "Sprites": then no name finds a sprite.
  std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> Sprites;
  std::vector<std::string> SpriteNames;
  // The engine's own atlas of the same pictures; nothing reads it.
  std::string SpriteAtlas;
  std::optional<std::map<std::string, std::shared_ptr<Engine::Sprite>>> Dics;

  // Null for an unknown name or when no map could be built.
  std::shared_ptr<Engine::Sprite> GetSprite(const std::string& spriteName);
  // Builds Dics from the two arrays: a null sprite is logged and skipped, the first of a
  // repeated name wins.
  void BuildMap();

  // Null, with an error log naming `source`, when `json` is not an atlas object.
  static std::shared_ptr<Atlas> Parse(const std::string& json, const std::string& source);
};
