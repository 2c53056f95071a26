/*
 * Serves resources and scenes from the download folder when a file of the right name is listed
 * there, and from the built-in ones otherwise. ReadDownloadDir fills DownloadedFiles, and that
 * list, not the disk, decides what later lookups find. Asset loads try CachedObjects, then a
 * bundle file, then the built-in assets; the async ones collect callbacks in a shared Waiting
 * record, which Serve empties. Scene requests hold their bundle in CachedSceneBundles so that the
 * engine can find the scene. After a scene load both caches are dropped, and scan_ keeps loads
 * begun before a rescan out of the new caches.
 */
#include "foundation/resources/res_manager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/built_in_assets.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/platform/paths.h"

namespace fs = std::filesystem;

namespace ZyPlugin::Update {
namespace {

// The asset's name inside its bundle: "UI/Panel" gives "Panel", and a path without a slash is
// returned whole.
std::string LastName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "UI/Panel" -> "UI_!_Panel", the name of its downloaded bundle.
std::string BundleKey(const std::string& path) {
  std::string key;
  // The download folder is listed flat and a file name cannot hold a slash, so the whole path is
  // folded into one name.
  for (char c : path) key += c == '/' ? ResManager::DIR_SPLIT : std::string(1, c);
  return key;
}

// Reads in binary mode so that no byte is translated. A file that cannot be opened is logged and
// gives an empty string.
std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Tests the input stream on purpose: inserting an empty file sets the fail bit of `bytes`, not
  // of `in`, so a file of zero length is not reported.
  if (!in) Engine::Debug::LogError("ResManager: cannot read " + file);
  return bytes.str();
}

}  // namespace

ResManager* ResManager::Ins() {
  if (!_ins) {
    auto* go = Engine::GameObject::Create("ResManager(AUTO)");
    Engine::Object::DontDestroyOnLoad(go);
    // Awake stores the new component in _ins, and the return below relies on that having happened
    // by now.
    go->AddComponent<ResManager>();
  }
  return _ins.get();
}

std::string ResManager::FullDownloadDir() { return Engine::Paths::persistentDataPath() + DOWNLOAD_DIR_NAME; }

void ResManager::Awake() {
  _ins = this;
  ReadDownloadDir();
  Listen(Engine::SceneManager::sceneLoaded(), [this](Engine::Scene scene) { OnSceneLoaded(scene); });
}

void ResManager::OnDestroy() {
  // A second instance going away must not clear the reference to the current one.
  if (_ins.get() == this) _ins.Reset();
}

void ResManager::ReadDownloadDir() {
  // Loads already running keep their own callback queues and still answer them.
  ++scan_;
  DownloadedFiles.clear();
  CachedObjects.clear();
  CachedSceneBundles.clear();
  // With the entries gone, a new request for a path starts a fresh load of the newly listed file
  // instead of joining the old one.
  AsyncLoadingQueue.clear();
  AsyncLoadingSceneQueue.clear();
  const std::string dir = FullDownloadDir();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    return;
  }
  // Only regular files directly in the folder count. If it cannot be opened, the error goes to ec
  // and the list stays empty.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec)) DownloadedFiles[entry.path().filename().string()] = dir + entry.path().filename().string();
}

// Knows only the last scan: a file added since is not found, and one deleted since is still
// reported.
std::optional<std::string> ResManager::DownloadedFile(const std::string& key) const {
  auto it = DownloadedFiles.find(key);
  if (it == DownloadedFiles.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ResManager::ReqFile(const std::string& name) const { return DownloadedFile(name); }

// ---- resources ----

Engine::Asset ResManager::LoadFromBundleFile(const std::string& file, const std::string& path, Engine::AssetType type) {
  auto bundle = Engine::AssetBundle::LoadFromMemory(ReadBytes(file));
  // A listed file that is no usable bundle gives an empty asset; the built-in one is not tried in
  // its place.
  if (!bundle) return {};
  Engine::Asset asset = bundle->LoadAsset(LastName(path), type);
  bundle->Unload();
  return asset;
}

Engine::Asset ResManager::Load(const std::string& path, Engine::AssetType type) {
  if (auto it = CachedObjects.find(path); it != CachedObjects.end()) return it->second;
  auto file = DownloadedFile(BundleKey(path));
  if (!file) return Engine::BuiltInAssets::Load(path, type);
  Engine::Asset asset = LoadFromBundleFile(*file, path, type);
  // An empty result is not cached, so the next call reads the file again.
  if (asset) CachedObjects[path] = asset;
  return asset;
}

void ResManager::LoadAsync(const std::string& path, Engine::AssetType type, AssetCallback callback) {
  if (auto it = CachedObjects.find(path); it != CachedObjects.end()) {
    if (callback) callback(it->second);
    return;
  }
  // The type passed here is not compared with that of the running load: this callback gets
  // whatever the first caller's type brings.
  if (auto it = AsyncLoadingQueue.find(path); it != AsyncLoadingQueue.end()) {
    it->second->callbacks.push_back(std::move(callback));
    return;
  }
  auto waiting = std::make_shared<Waiting<AssetCallback>>();
  waiting->callbacks.push_back(std::move(callback));
  // Entered before the coroutine starts, so that Serve finds the entry to erase however early it
  // runs.
  AsyncLoadingQueue[path] = waiting;
  // The bytes are read during this call, not in the coroutine, so changing or deleting the file
  // afterwards does not affect the load. The current scan_ is handed over at the same moment.
  if (auto file = DownloadedFile(BundleKey(path)))
    StartCoroutine(AsyncCreateABReqObj(path, type, ReadBytes(*file), waiting, scan_));
  else
    StartCoroutine(AsyncResourcesLoad(path, type, waiting));
}

template <class Callback, class Value>
void ResManager::Serve(std::map<std::string, std::shared_ptr<Waiting<Callback>>>& queues, const std::string& key,
                       const std::shared_ptr<Waiting<Callback>>& waiting, const Value& value) {
  // Callbacks that join while this runs are served in the same pass. Each is guarded, so one
  // that throws cannot leave the rest (and every later caller of the key) waiting for good.
  while (!waiting->callbacks.empty()) {
    // Taken out before it is called, because the callback may ask for the same key and append to
    // this very deque.
    Callback callback = std::move(waiting->callbacks.front());
    waiting->callbacks.pop_front();
    if (callback) Engine::Guard("ResManager callback for " + key, [&] { callback(value); });
  }
  // After a rescan the key may belong to a newer load. Comparing the record means an old load that
  // ends late leaves the newer entry, and its waiting callers, in place.
  if (auto it = queues.find(key); it != queues.end() && it->second == waiting) queues.erase(it);
}

// The coroutine outlives the call that started it, so the strings are taken by value.
Engine::Routine ResManager::AsyncResourcesLoad(std::string path, Engine::AssetType type,
                                               std::shared_ptr<Waiting<AssetCallback>> waiting) {
  auto request = Engine::BuiltInAssets::LoadAsync(path, type);
  co_await request;
  Serve(AsyncLoadingQueue, path, waiting, request->asset());
}

Engine::Routine ResManager::AsyncCreateABReqObj(std::string path, Engine::AssetType type, std::string bytes,
                                                std::shared_ptr<Waiting<AssetCallback>> waiting, int scan) {
  auto create = Engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
  co_await create;
  Engine::Asset asset;
  // Without a bundle the asset stays empty and control still reaches Serve, so the waiting callers
  // get a null answer instead of none.
  if (auto bundle = create->assetBundle()) {
    auto load = bundle->LoadAssetAsync(LastName(path), type);
    co_await load;
    asset = load->asset();
    bundle->Unload();
  }
  // A rescan meanwhile may have replaced the file: keep the asset out of the new cache.
  if (asset && scan == scan_ && !CachedObjects.count(path)) CachedObjects[path] = asset;
  Serve(AsyncLoadingQueue, path, waiting, asset);
}

// ---- scenes ----

void ResManager::CacheScene(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& name) {
  // The file name alone proves nothing, so the scenes inside are checked:
  // "Scenes/Level.scene.json" satisfies the name "Level".
  for (const std::string& scenePath : bundle->GetAllScenePaths())
    if (Engine::SceneNameOfPath(scenePath) == name) {
      CachedSceneBundles[name] = bundle;
      return;
    }
  bundle->Unload();  // it holds no scene of that name
}

bool ResManager::ReqScene(const std::string& name) {
  if (!CachedSceneBundles.count(name))
    if (auto file = DownloadedFile(name))
      if (auto bundle = Engine::AssetBundle::LoadFromMemory(ReadBytes(*file))) CacheScene(bundle, name);
  // The engine gives the answer, so a scene that is built in counts even when no file was
  // downloaded.
  return Engine::CanLoadScene(name);
}

void ResManager::ReqSceneAsync(const std::string& name, SceneCallback callback) {
  auto file = DownloadedFile(name);
  // With a bundle held or no file listed there is nothing to wait for, and the callback runs
  // before this method returns.
  if (CachedSceneBundles.count(name) || !file) {
    if (callback) callback(Engine::CanLoadScene(name));
    return;
  }
  if (auto it = AsyncLoadingSceneQueue.find(name); it != AsyncLoadingSceneQueue.end()) {
    it->second->callbacks.push_back(std::move(callback));
    return;
  }
  auto waiting = std::make_shared<Waiting<SceneCallback>>();
  waiting->callbacks.push_back(std::move(callback));
  AsyncLoadingSceneQueue[name] = waiting;
  StartCoroutine(AsyncCreateABReqScene(name, ReadBytes(*file), waiting, scan_));
}

Engine::Routine ResManager::AsyncCreateABReqScene(std::string name, std::string bytes,
                                                  std::shared_ptr<Waiting<SceneCallback>> waiting, int scan) {
  auto create = Engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
  co_await create;
  // A blocking ReqScene may have cached a bundle of this name during the wait; the one already
  // held then stays.
  if (auto bundle = create->assetBundle(); bundle && scan == scan_ && !CachedSceneBundles.count(name))
    CacheScene(bundle, name);
  Serve(AsyncLoadingSceneQueue, name, waiting, Engine::CanLoadScene(name));
}

void ResManager::OnSceneLoaded(Engine::Scene) {
  // Objects already built from these bundles stay; the bundles themselves go.
  for (auto& [name, bundle] : CachedSceneBundles) bundle->Unload();
  StartCoroutine(ClearDelay());
}

// Once the maps are empty, the next request reads the listed file again.
Engine::Routine ResManager::ClearDelay() {
  co_await Engine::NextFrame{};
  CachedObjects.clear();
  CachedSceneBundles.clear();
}

}  // namespace ZyPlugin::Update
