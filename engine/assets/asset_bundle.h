#pragma once
// AssetBundle: resource files packed into one file, such as a download that replaces built-in
// resources. It carries data only (templates, scenes, texts, data assets, pictures), never code.
//
// File layout (all offsets implied):
//   "ZYBUNDL1"                      8 bytes
//   index length                    4 bytes, unsigned little-endian
//   index                           JSON {"files": [{"path": "UI/Panel.template.json", "size": 812}, ...]}
//   file contents                   in index order, back to back, nothing after the last
// A file is named as under a resource root ("UI/Panel.template.json", "Sprites/gezi.png" with
// its "Sprites/gezi.sprite.json", "en/ZorvText.json", "Keys.asset.json", "Menu.scene.json"), and
// an asset is found by its file name without folder and extension ("Panel").
//
//   auto bundle = AssetBundle::LoadFromMemory(bytes);          // null, logged, when not a bundle
//   auto panel = bundle->LoadAsset<Template>("Panel");
//   bundle->GetAllScenePaths();                                 // {"Menu.scene.json"}
//   bundle->Unload();                                           // loaded assets stay usable
// While a bundle is loaded, SceneManager::LoadScene builds the scenes it holds in place of the
// built-in ones of the same name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_request.h"

namespace Engine {

struct BundleFile {
  std::string path;
  std::string bytes;
};

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  // Null until done, and when the bytes were not a bundle.
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
  void Finish(std::shared_ptr<AssetBundle> bundle) {
    bundle_ = std::move(bundle);
    Complete();
  }

 private:
  std::shared_ptr<AssetBundle> bundle_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);
  // Done in the Start phase of the next frame.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::string bytes);

  // The asset `name` of `type` (kAnyAsset: the first kind found, see built_in_assets.h); empty
  // when the bundle has none or is unloaded.
  Asset LoadAsset(const std::string& name, AssetType type = kAnyAsset) const;
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) const {
    return LoadAsset(name, typeid(T)).template As<T>();
  }
  std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& name, AssetType type = kAnyAsset);

  // The paths of its "*.scene.json" files, in file order.
  std::vector<std::string> GetAllScenePaths() const;
  // Lets go of the files; assets loaded from it stay alive, its scenes are no longer loadable.
  void Unload();
  bool isUnloaded() const { return unloaded_; }

  AssetBundle(std::vector<BundleFile> files);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

 private:
  friend class BundleScenes;
  // The file of scene `name`; null when it has none or is unloaded.
  const BundleFile* SceneFile(const std::string& name) const;

  std::vector<BundleFile> files_;
  bool unloaded_ = false;
};

// "Scenes/Menu.scene.json" -> "Menu".
std::string SceneNameOfPath(std::string_view scenePath);
// Whether SceneManager::LoadScene(name) finds a scene now: one of a loaded bundle, or the
// built-in "<name>.scene.json". (Scenes made by registered C++ builders are not seen here.)
bool CanLoadScene(const std::string& name);

// Packs files into the bundle layout above (tests, tools).
class BundleWriter {
 public:
  void Add(std::string path, std::string bytes) { files_.push_back({std::move(path), std::move(bytes)}); }
  std::string Bytes() const;

 private:
  std::vector<BundleFile> files_;
};

}  // namespace Engine
