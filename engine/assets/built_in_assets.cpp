/*
 * Walks the asset kind table for a matching type and returns the first non-empty result, either at
 * once or from a job in the next frame.
 */
#include "engine/assets/built_in_assets.h"

#include "engine/assets/asset_kinds.h"
#include "engine/core/guard.h"

namespace Engine {

Asset BuiltInAssets::Load(const std::string& path, AssetType type) {
  for (const Detail::AssetKind& kind : Detail::AssetKinds()) {
    if (type != kAnyAsset && kind.type != type) continue;
    if (Asset a = kind.builtIn(path)) return a;
  }
  return {};
}

std::shared_ptr<AssetRequest> BuiltInAssets::LoadAsync(const std::string& path, AssetType type) {
  auto request = std::make_shared<AssetRequest>();
  // Captures copies, since the caller's string may be gone by then; the job also keeps the request
  // alive.
  Detail::RunNextFrame([request, path, type] {
    Asset asset;
    Guard("loading " + path, [&] { asset = Load(path, type); });
    request->Finish(asset);  // also after a throwing loader, so nobody waits for good
  });
  return request;
}

}  // namespace Engine
