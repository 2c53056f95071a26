#pragma once
// BuiltInAssets: loads by a type named at run time, through the loaders registered with
// ResourceLoaders (the resource roots, see resources.h).
//   Asset a = BuiltInAssets::Load("UI/Panel", typeid(Template));
//   Asset any = BuiltInAssets::Load("Data", kAnyAsset);
//   auto req = BuiltInAssets::LoadAsync("UI/Panel", typeid(Template));   // done next frame
// kAnyAsset tries the kinds in this order: Template, TextAsset, DataAsset, Texture, Sprite, Font,
// AudioClip, then the kinds higher layers add. A type without a loader gives an empty asset.
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/asset_request.h"

namespace Engine {

class BuiltInAssets {
 public:
  static Asset Load(const std::string& path, AssetType type);
  static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path, AssetType type);
};

}  // namespace Engine
