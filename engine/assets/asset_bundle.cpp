/*
 * Reads and writes bundles, finds assets in them and makes their scenes loadable. LoadFromMemory
 * checks the header, parses the index and cuts the remaining bytes into named files; the resulting
 * bundle enters a list of loaded bundles in its constructor and leaves it on Unload or
 * destruction. Scene builders search that list when a scene is loaded, not when they are
 * registered, so the newest loaded bundle wins and the built-in scene returns once no bundle has
 * it.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_kinds.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "engine/core/guard.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template.h"

namespace Engine {
namespace {

constexpr std::string_view kMagic = "ZYBUNDL1";
constexpr std::string_view kSceneSuffix = ".scene.json";
// The 8 bytes of kMagic and the 4 of the index length.
constexpr size_t kHeaderSize = 12;

// Returns a view into its argument, so the argument has to outlive the result. "Sprites/gezi.png"
// gives "gezi.png".
std::string_view FileName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A file name as under a resource root: relative, without empty, "." or ".." parts.
bool ValidPath(const std::string& path) {
  // A leading slash needs its own check because iterating the path yields it as the part "/",
  // which the loop lets pass. A backslash is an ordinary character on POSIX, where "..\a" would
  // come out as one harmless-looking part.
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(path))
    if (part == "." || part == ".." || part.empty()) return false;
  return true;
}

// Returns false so that a caller can log and refuse in one return statement; Refuse does the same
// for functions that return a bundle.
bool Malformed(std::string_view why) {
  Debug::LogError("not an asset bundle: " + std::string(why));
  return false;
}

std::shared_ptr<AssetBundle> Refuse(std::string_view why) {
  Malformed(why);
  return nullptr;
}

// The bytes 2C 01 00 00 give 44 + 256 = 300. The cast to uint8_t comes first because char may be
// signed, and a byte from 0x80 up would otherwise spread its sign over the higher bits. The caller
// must supply four bytes.
uint32_t ReadU32(std::string_view b) {
  return uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 | uint32_t(uint8_t(b[2])) << 16 |
         uint32_t(uint8_t(b[3])) << 24;
}

// Splits the file contents after the index; false (logged) for a malformed index.
bool ReadFiles(const nlohmann::json& index, std::string_view data, std::vector<BundleFile>& files) {
  if (!index.is_object() || !index.contains("files") || !index["files"].is_array()) return Malformed("no file list");
  std::set<std::string> seen;
  size_t offset = 0;
  for (const auto& entry : index["files"]) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || !entry.contains("size") ||
        !entry["size"].is_number_unsigned())
      return Malformed("a file entry is not {\"path\": text, \"size\": count}");
    std::string path = entry["path"].get<std::string>();
    uint64_t size = entry["size"].get<uint64_t>();
    if (!ValidPath(path) || !seen.insert(path).second) return Malformed("bad or repeated file name \"" + path + "\"");
    // Compared by subtraction because offset + size could wrap around for a huge size. offset
    // never exceeds data.size() here, so the difference cannot wrap: with 3 bytes of data and
    // offset 0, a size of 4 is refused.
    if (size > data.size() - offset) return Malformed("file \"" + path + "\" runs past the end");
    files.push_back({std::move(path), std::string(data.substr(offset, size))});
    offset += size;
  }
  if (offset != data.size()) return Malformed("bytes after the last file");
  return true;
}

}  // namespace

// Lets loaded bundles' scenes be built by SceneManager::LoadScene: each scene name a bundle
// brings gets a builder that takes the newest loaded bundle's scene, else the built-in one.
class BundleScenes {
 public:
  // Holds plain pointers and does not keep a bundle alive; the destructor of AssetBundle takes its
  // pointer out again. The order is that of loading, which Find relies on.
  static std::vector<const AssetBundle*>& Loaded() {
    static std::vector<const AssetBundle*> loaded;
    return loaded;
  }
  static void Add(const AssetBundle* bundle) {
    Loaded().push_back(bundle);
    for (const BundleFile& f : bundle->files_)
      if (f.path.ends_with(kSceneSuffix)) EnsureBuilder(SceneNameOfPath(f.path));
  }
  // Does nothing for a bundle that is no longer listed, as happens when one is destroyed after
  // Unload.
  static void Remove(const AssetBundle* bundle) {
    auto& l = Loaded();
    l.erase(std::remove(l.begin(), l.end(), bundle), l.end());
  }
  static const BundleFile* Find(const std::string& name) {
    auto& l = Loaded();
    // Backwards, so that a later bundle hides a scene of the same name in an earlier one.
    for (auto it = l.rbegin(); it != l.rend(); ++it)
      if (const BundleFile* f = (*it)->SceneFile(name)) return f;
    return nullptr;
  }

 private:
  static void EnsureBuilder(const std::string& name) {
    static std::set<std::string> registered;
    // One builder per name is enough, since it captures the name and looks for the bundle when it
    // runs.
    if (registered.insert(name).second) SceneManager::RegisterBuilder(name, [name] { Build(name); });
  }
  static void Build(const std::string& name) {
    std::shared_ptr<Template> scene;
    if (const BundleFile* f = Find(name)) {
      auto doc = nlohmann::json::parse(f->bytes, nullptr, false);
      // A bundle scene that does not parse ends the load with an error; the built-in scene is not
      // tried in its place.
      if (doc.is_discarded()) return Debug::LogError("bundle scene " + f->path + ": not valid JSON");
      scene = Template::ParseScene(doc, f->path);
    } else if (auto builtIn = ResourceLoaders::Load<SceneAsset>(name)) {
      scene = builtIn->objects;
    }
    if (!scene) return Debug::LogError("Scene '" + name + "' is in no loaded bundle and has no scene file");
    scene->InstantiateAll(nullptr);
  }
};

AssetBundle::AssetBundle(std::vector<BundleFile> files) : files_(std::move(files)) { BundleScenes::Add(this); }

AssetBundle::~AssetBundle() { BundleScenes::Remove(this); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
  // The size is checked first because ReadU32 reads its four bytes without a check of its own.
  if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic)) return Refuse("no bundle header");
  uint32_t indexSize = ReadU32(bytes.substr(kMagic.size(), 4));
  if (indexSize > bytes.size() - kHeaderSize) return Refuse("the index runs past the end");
  auto index = nlohmann::json::parse(bytes.substr(kHeaderSize, indexSize), nullptr, false);
  // An index length of 0 ends here as well, because empty text is not JSON.
  if (index.is_discarded()) return Refuse("the index is not JSON");
  std::vector<BundleFile> files;
  // ReadFiles has already logged the reason; calling Refuse here would log a second error for the
  // same input.
  if (!ReadFiles(index, bytes.substr(kHeaderSize + indexSize), files)) return nullptr;
  return std::make_shared<AssetBundle>(std::move(files));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The closure owns the bytes, as LoadFromMemory takes just a view. Finish is called for a
  // refused bundle too, so whoever waits on the request is released.
  Detail::RunNextFrame([request, bytes = std::move(bytes)] { request->Finish(LoadFromMemory(bytes)); });
  return request;
}

// The order of the kinds decides before that of the files: for kAnyAsset, a "Panel" present as
// template and as text gives the template. Folders are ignored, so of "A/Panel.txt" and
// "B/Panel.txt" the one listed first is found.
Asset AssetBundle::LoadAsset(const std::string& name, AssetType type) const {
  if (unloaded_) return {};
  for (const Detail::AssetKind& kind : Detail::AssetKinds()) {
    if ((type != kAnyAsset && kind.type != type) || !kind.decode) continue;
    // The first match ends the search, whatever decoding it gives. The decoder receives the whole
    // file list because an asset can draw on a second file, as a picture does on its
    // ".sprite.json".
    for (const std::string& ext : kind.extensions)
      for (const BundleFile& f : files_)
        if (FileName(f.path) == name + ext) return kind.decode(f, files_, name);
  }
  return {};
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& name, AssetType type) {
  auto request = std::make_shared<AssetRequest>();
  // Holding self keeps the bundle alive until the load has run. If it is unloaded in between, the
  // request finishes with an empty asset.
  Detail::RunNextFrame([request, self = shared_from_this(), name, type] {
    Asset asset;
    // An exception from a decoder stops at the guard, so Finish below is still reached.
    Guard("loading " + name + " from a bundle", [&] { asset = self->LoadAsset(name, type); });
    request->Finish(asset);
  });
  return request;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths;
  if (unloaded_) return paths;
  for (const BundleFile& f : files_)
    if (f.path.ends_with(kSceneSuffix)) paths.push_back(f.path);
  return paths;
}

void AssetBundle::Unload() {
  unloaded_ = true;
  // Pointers handed out by SceneFile point into this vector and are invalid from here on.
  files_.clear();
  BundleScenes::Remove(this);
}

const BundleFile* AssetBundle::SceneFile(const std::string& name) const {
  for (const BundleFile& f : files_)
    if (f.path.ends_with(kSceneSuffix) && SceneNameOfPath(f.path) == name) return &f;
  return nullptr;
}

std::string SceneNameOfPath(std::string_view scenePath) {
  std::string_view name = FileName(scenePath);
  if (name.ends_with(kSceneSuffix)) name.remove_suffix(kSceneSuffix.size());
  return std::string(name);
}

bool CanLoadScene(const std::string& name) {
  return BundleScenes::Find(name) || !Resources::FindFile(name, kSceneSuffix).empty();
}

// Writes the layout that LoadFromMemory reads. Names are not checked here, so a bad or repeated
// one is noticed when the bundle is loaded.
std::string BundleWriter::Bytes() const {
  nlohmann::json list = nlohmann::json::array();
  for (const BundleFile& f : files_) list.push_back({{"path", f.path}, {"size", f.bytes.size()}});
  std::string index = nlohmann::json{{"files", list}}.dump();
  std::string out(kMagic);
  // Lowest byte first, the reverse of ReadU32: an index of 300 bytes is written as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) out += char((index.size() >> shift) & 0xFF);
  out += index;
  for (const BundleFile& f : files_) out += f.bytes;
  return out;
}

}  // namespace Engine
