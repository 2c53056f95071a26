#pragma once
// ResManager: the one resource manager behind UResources, on the persistent object
// "ResManager(AUTO)" made on first use. Downloaded files in FullDownloadDir() override what is
// built in: a bundle file named by the resource path with "/" turned into "_!_" ("UI_!_Panel")
// replaces the resource "UI/Panel" (its asset "Panel"), a bundle named after a scene provides
// that scene, and a file named like a streaming asset without extension ("language") replaces
// it. Web resources can be kept in a file cache keyed by a hash of their address.
//
// Assets from downloaded bundles are cached by path alone (whatever type was asked for) until
// one frame after the next scene load or the next ReadDownloadDir(). Built-in ones are not cached here.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/web_request.h"

namespace ZyPlugin::Update {

using AssetCallback = std::function<void(Engine::Asset)>;
using SceneCallback = std::function<void(bool)>;
using RequestCallback = std::function<void(std::shared_ptr<Engine::WebRequest>)>;

class ResManager : public Engine::Behaviour {
 public:
  static inline const std::string DOWNLOAD_DIR_NAME = "/Update/";
  static inline const std::string DIR_SPLIT = "_!_";

  // Made on first use.
  static ResManager* Ins();
  // The persistent-data folder followed by "/Update/".
  static std::string FullDownloadDir();
  // Forgets every cache and pending queue and lists the download folder again (making it when
  // missing). Loads still running serve the callbacks they had collected.
  void ReadDownloadDir();

  Engine::Asset Load(const std::string& path, Engine::AssetType type);
  // Calls back at once from the cache, otherwise in a later frame; callers of one path share one load.
  void LoadAsync(const std::string& path, Engine::AssetType type, AssetCallback callback);
  // The full path of the downloaded file with exactly this name.
  std::optional<std::string> ReqFile(const std::string& name) const;
  bool ReqScene(const std::string& name);
  void ReqSceneAsync(const std::string& name, SceneCallback callback);

  // Blocks until the request has finished or failed.
  std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(const std::string& path);
  void LoadStreamingAssetAsync(const std::string& path, RequestCallback callback);
  // Fetches `url` (http or https only), or its cached file `dir` + UrlHash(url) when that exists.
  std::shared_ptr<Engine::WebRequest> LoadAsset(const std::string& dir, const std::string& url);
  void LoadAssetAsync(const std::string& dir, const std::string& url, RequestCallback callback);
  // Keeps a finished download as the cached file of `url` (true when it is already there).
  bool SaveAsset(const std::string& dir, const std::string& url, const std::shared_ptr<Engine::WebRequest>& request);
  bool RemoveAsset(const std::string& dir, const std::string& url);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Callbacks waiting for one load, first come first served.
  template <class Callback>
  struct Waiting {
    std::deque<Callback> callbacks;
  };

  std::optional<std::string> DownloadedFile(const std::string& key) const;
  std::shared_ptr<Engine::WebRequest> StartAssetRequest(const std::string& dir, const std::string& url) const;
  Engine::Asset LoadFromBundleFile(const std::string& file, const std::string& path, Engine::AssetType type);
  void CacheScene(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& name);
  template <class Callback, class Value>
  void Serve(std::map<std::string, std::shared_ptr<Waiting<Callback>>>& queues, const std::string& key,
             const std::shared_ptr<Waiting<Callback>>& waiting, const Value& value);
  void OnSceneLoaded(Engine::Scene scene);
  std::string GetUpdatedStreamingAssetPath(const std::string& path) const;
  // dir + UrlHash(url); empty, with an error log, when that leaves the persistent-data folder.
  std::string CachePath(const std::string& dir, const std::string& url) const;

  Engine::Routine AsyncResourcesLoad(std::string path, Engine::AssetType type,
                                     std::shared_ptr<Waiting<AssetCallback>> waiting);
  Engine::Routine AsyncCreateABReqObj(std::string path, Engine::AssetType type, std::string bytes,
                                      std::shared_ptr<Waiting<AssetCallback>> waiting, int scan);
  Engine::Routine AsyncCreateABReqScene(std::string name, std::string bytes,
                                        std::shared_ptr<Waiting<SceneCallback>> waiting, int scan);
  Engine::Routine AsyncWaitRequest(std::shared_ptr<Engine::WebRequest> request, RequestCallback callback);
  Engine::Routine ClearDelay();

  static inline Engine::Ref<ResManager> _ins;

  std::map<std::string, std::string> DownloadedFiles;  // file name -> full path
  std::map<std::string, Engine::Asset> CachedObjects;
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> CachedSceneBundles;
  std::map<std::string, std::shared_ptr<Waiting<AssetCallback>>> AsyncLoadingQueue;
  std::map<std::string, std::shared_ptr<Waiting<SceneCallback>>> AsyncLoadingSceneQueue;
  int scan_ = 0;  // counts ReadDownloadDir calls, so a load begun before one does not fill the new caches
};

}  // namespace ZyPlugin::Update
