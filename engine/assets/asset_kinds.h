#pragma once
// The kinds of asset the engine loads by a type named at run time, and how each is read from
// the files of a bundle. Used by built_in_assets.cpp and asset_bundle.cpp; higher layers add
// the kinds they define (atlases).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"

namespace Engine::Detail {

struct AssetKind {
  AssetType type;
  std::function<Asset(const std::string& path)> builtIn;
  // File name endings a bundle may hold this kind under, in lookup order; none: not in bundles.
  std::vector<std::string> extensions;
  // Reads `file` (one of `files`) as this kind, named `name`; empty, with an error log, when it is not one.
  std::function<Asset(const BundleFile& file, const std::vector<BundleFile>& files, const std::string& name)> decode;
};

// In the order a load of kAnyAsset tries them.
const std::vector<AssetKind>& AssetKinds();
// Adds a kind that a higher layer defines (tried after the engine's own); call it at start-up.
void AddAssetKind(AssetKind kind);

}  // namespace Engine::Detail
