#pragma once
// UResources: every resource load of the program, a downloaded file first, then the built-in
// resource (see res_manager.h for the download folder's names).
//   auto panel = UResources::Load<Engine::Template>("UI/Panel");
//   auto data = UResources::Load<Engine::TextAsset>("Data");
//   auto keys = UResources::Load<Engine::DataAsset>("AESKey");
//   auto cell = UResources::Load<Engine::Sprite>("Sprites/gezi");
//   UResources::LoadAsync<Engine::TextAsset>("WordFilter", [](std::shared_ptr<Engine::TextAsset> t) { ... });
// A path with no downloaded file and no built-in resource gives null, without a log. An asset
// cached for the path as another type (the cache ignores the type) gives null and an error log.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/core/debug.h"
#include "engine/platform/web_request.h"
#include "foundation/resources/res_manager.h"

namespace ZyPlugin::Update {

class UResources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return As<T>(Load(path, typeid(T)), path);
  }
  static Engine::Asset Load(const std::string& path, Engine::AssetType type) { return ResManager::Ins()->Load(path, type); }
  static Engine::Asset Load(const std::string& path) { return Load(path, Engine::kAnyAsset); }

  template <class T>
  static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
    LoadAsync(path, typeid(T), [path, callback = std::move(callback)](Engine::Asset asset) {
      if (callback) callback(As<T>(asset, path));
    });
  }
  static void LoadAsync(const std::string& path, Engine::AssetType type, AssetCallback callback) {
    ResManager::Ins()->LoadAsync(path, type, std::move(callback));
  }
  static void LoadAsync(const std::string& path, AssetCallback callback) {
    LoadAsync(path, Engine::kAnyAsset, std::move(callback));
  }

  static std::optional<std::string> ReqFile(const std::string& path) { return ResManager::Ins()->ReqFile(path); }
  static bool ReqScene(const std::string& path) { return ResManager::Ins()->ReqScene(path); }
  static void ReqSceneAsync(const std::string& path, SceneCallback callback) {
    ResManager::Ins()->ReqSceneAsync(path, std::move(callback));
  }

  static std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(const std::string& path) {
    return ResManager::Ins()->LoadStreamingAsset(path);
  }
  static void LoadStreamingAssetAsync(const std::string& path, RequestCallback callback) {
    ResManager::Ins()->LoadStreamingAssetAsync(path, std::move(callback));
  }
  static std::shared_ptr<Engine::WebRequest> LoadAsset(const std::string& dir, const std::string& url) {
    return ResManager::Ins()->LoadAsset(dir, url);
  }
  static void LoadAssetAsync(const std::string& dir, const std::string& url, RequestCallback callback) {
    ResManager::Ins()->LoadAssetAsync(dir, url, std::move(callback));
  }
  static bool SaveAsset(const std::string& dir, const std::string& url, const std::shared_ptr<Engine::WebRequest>& request) {
    return ResManager::Ins()->SaveAsset(dir, url, request);
  }
  static bool RemoveAsset(const std::string& dir, const std::string& url) {
    return ResManager::Ins()->RemoveAsset(dir, url);
  }

 private:
  template <class T>
  static std::shared_ptr<T> As(const Engine::Asset& asset, const std::string& path) {
    if (!asset || asset.Is<T>()) return asset.As<T>();
    Engine::Debug::LogError("UResources: \"" + path + "\" is cached as another type of asset");
    return nullptr;
  }
};

}  // namespace ZyPlugin::Update
