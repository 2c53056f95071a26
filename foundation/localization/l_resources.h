#pragma once
// Language-aware loading over UResources: the current language's folder first.
//   auto table = LResources::Load<Engine::TextAsset>("ZorvText");   // "de/ZorvText", "en/ZorvText", "ZorvText"
//   LResources::LoadAsync<Engine::Template>("UI/Panel", [](auto t) { ... });  // "de/UI/Panel", then "UI/Panel"
// Synchronous loads try the language folder, then "en/", then the plain path; the asynchronous
// and streaming-asset loads try the language folder, then the plain path.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/platform/web_request.h"
#include "foundation/localization/localization.h"
#include "foundation/resources/u_resources.h"

namespace ZyPlugin::Localization {

class LResources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    for (const std::string& p : SyncPaths(path))
      if (auto asset = Update::UResources::Load<T>(p)) return asset;
    return nullptr;
  }
  static Engine::Asset Load(const std::string& path, Engine::AssetType type);
  static Engine::Asset Load(const std::string& path) { return Load(path, Engine::kAnyAsset); }
  // The downloaded file for the language path, then "en/" + path, then path.
  static std::optional<std::string> ReqFile(const std::string& path);

  template <class T>
  static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onDone) {
    Update::UResources::LoadAsync<T>(Localization::ConvertAssetPath(path), [path, onDone](std::shared_ptr<T> asset) {
      if (asset) {
        if (onDone) onDone(std::move(asset));
        return;
      }
      Update::UResources::LoadAsync<T>(path, onDone);
    });
  }
  static void LoadAsync(const std::string& path, Engine::AssetType type, Update::AssetCallback onDone);
  static void LoadAsync(const std::string& path, Update::AssetCallback onDone) {
    LoadAsync(path, Engine::kAnyAsset, std::move(onDone));
  }

  // The language path's streaming asset when it loads without error, else the plain path's.
  static std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(const std::string& path);
  static void LoadStreamingAssetAsync(const std::string& path, Update::RequestCallback onDone);

 private:
  // The language path, "en/" + path, then path.
  static std::array<std::string, 3> SyncPaths(const std::string& path);
};

}  // namespace ZyPlugin::Localization
