#include "foundation/localization/l_resources.h"

namespace ZyPlugin::Localization {

using Update::UResources;

std::array<std::string, 3> LResources::SyncPaths(const std::string& path) {
  return {Localization::ConvertAssetPath(path), "en/" + path, path};
}

Engine::Asset LResources::Load(const std::string& path, Engine::AssetType type) {
  for (const std::string& p : SyncPaths(path))
    if (Engine::Asset asset = UResources::Load(p, type)) return asset;
  return {};
}

std::optional<std::string> LResources::ReqFile(const std::string& path) {
  for (const std::string& p : SyncPaths(path))
    if (auto file = UResources::ReqFile(p)) return file;
  return std::nullopt;
}

void LResources::LoadAsync(const std::string& path, Engine::AssetType type, Update::AssetCallback onDone) {
  UResources::LoadAsync(Localization::ConvertAssetPath(path), type, [path, type, onDone](Engine::Asset asset) {
    if (asset) {
      if (onDone) onDone(std::move(asset));
      return;
    }
    UResources::LoadAsync(path, type, onDone);
  });
}

std::shared_ptr<Engine::WebRequest> LResources::LoadStreamingAsset(const std::string& path) {
  auto localized = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
  if (localized->error().empty()) return localized;
  return UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(const std::string& path, Update::RequestCallback onDone) {
  UResources::LoadStreamingAssetAsync(
      Localization::ConvertAssetPath(path), [path, onDone](std::shared_ptr<Engine::WebRequest> localized) {
        if (localized->error().empty()) {
          if (onDone) onDone(std::move(localized));
          return;
        }
        UResources::LoadStreamingAssetAsync(path, onDone);
      });
}

}  // namespace ZyPlugin::Localization
