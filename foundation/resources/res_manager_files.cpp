// ResManager: streaming assets and the URL file cache.
#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine/core/debug.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"
#include "foundation/resources/res_manager.h"
#include "foundation/resources/url_hash.h"
#include "foundation/util/persistent_path.h"

namespace fs = std::filesystem;

namespace ZyPlugin::Update {
namespace {

// "file://" and the absolute path, with bytes that would end or change the address escaped.
std::string FileUrl(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // The unsigned type matters: a negative char would be invalid for isalnum and would index
  // outside the hex table.
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || std::string_view("/-._~").find(char(c)) != std::string_view::npos) {
      url += char(c);
    } else {
      url += '%';
      // The high four bits come first. A space is 32, so 32 >> 4 = 2 and 32 & 15 = 0 give "%20".
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

}  // namespace

std::string ResManager::GetUpdatedStreamingAssetPath(const std::string& path) const {
  // Only the stem is looked up, so folders and extension play no part: "text/language.txt" is
  // replaced by a downloaded file named "language".
  if (auto file = DownloadedFile(fs::path(path).stem().string())) return FileUrl(*file);
  std::string joined = Engine::Paths::streamingAssetsPath() + "/" + path;
  if (joined.find("://") != std::string::npos) return joined;  // the folder is an address itself
  return FileUrl(joined);
}

// Addresses built here from the app's own folders are the only ones allowed to read files.
std::shared_ptr<Engine::WebRequest> ResManager::LoadStreamingAsset(const std::string& path) {
  auto request = Engine::WebRequest::Get(GetUpdatedStreamingAssetPath(path), {.allowFile = true});
  request->Wait();
  return request;
}

void ResManager::LoadStreamingAssetAsync(const std::string& path, RequestCallback callback) {
  // The address is settled here, before any waiting, so a later rescan does not redirect this
  // request.
  StartCoroutine(AsyncWaitRequest(Engine::WebRequest::Get(GetUpdatedStreamingAssetPath(path), {.allowFile = true}),
                                  std::move(callback)));
}

// The outcome is not examined: a failed request reaches the callback too, which has to look at its
// error itself.
Engine::Routine ResManager::AsyncWaitRequest(std::shared_ptr<Engine::WebRequest> request, RequestCallback callback) {
  co_await request;
  if (callback) callback(request);
}

std::string ResManager::CachePath(const std::string& dir, const std::string& url) const {
  // No separator is inserted. With a hash of 42, "/data/img/" gives "/data/img/42" but "/data/img"
  // gives "/data/img42", so saving, loading and removing must use the same spelling of `dir`.
  std::string path = dir + std::to_string(UrlHash(url));
  // The joined path is tested, not `dir` alone, so a ".." within it is taken into account.
  if (Files::IsInside(path, Engine::Paths::persistentDataPath())) return path;
  Engine::Debug::LogError("ResManager: refused the cache path " + path + ", which is outside the persistent-data folder");
  return "";
}

std::shared_ptr<Engine::WebRequest> ResManager::StartAssetRequest(const std::string& dir, const std::string& url) const {
  std::string cached = CachePath(dir, url);
  std::error_code ec;
  // A refused cache path only switches the cache off here; the address itself is still fetched.
  // File access is granted to the address built from the cache path, not to `url`.
  if (!cached.empty() && fs::is_regular_file(cached, ec)) return Engine::WebRequest::Get(FileUrl(cached), {.allowFile = true});
  // An address from outside: http and https only.
  return Engine::WebRequest::Get(url);
}

// Nothing is stored by loading; a caller that wants the file kept passes the request to SaveAsset.
std::shared_ptr<Engine::WebRequest> ResManager::LoadAsset(const std::string& dir, const std::string& url) {
  auto request = StartAssetRequest(dir, url);
  request->Wait();
  return request;
}

void ResManager::LoadAssetAsync(const std::string& dir, const std::string& url, RequestCallback callback) {
  StartCoroutine(AsyncWaitRequest(StartAssetRequest(dir, url), std::move(callback)));
}

bool ResManager::SaveAsset(const std::string& dir, const std::string& url,
                           const std::shared_ptr<Engine::WebRequest>& request) {
  std::string cached = CachePath(dir, url);
  if (cached.empty()) return false;
  std::error_code ec;
  // An existing file wins: it is neither compared nor rewritten, and `request` may even be null.
  if (fs::is_regular_file(cached, ec)) return true;
  // A null request skips the write below, so the log needs its reason from here.
  std::string error = request ? "" : "no request";
  if (request && Engine::WriteFileAtomically(cached, request->text(), error)) return true;
  Engine::Debug::LogError("ResManager.SaveAsset " + cached + ": " + error);
  return false;
}

bool ResManager::RemoveAsset(const std::string& dir, const std::string& url) {
  std::string cached = CachePath(dir, url);
  if (cached.empty()) return false;
  std::error_code ec;
  // The goal is that no file is there, so a missing one counts as success.
  if (!fs::exists(cached, ec)) return true;
  return fs::remove(cached, ec) && !ec;
}

}  // namespace ZyPlugin::Update
