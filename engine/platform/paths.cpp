/*
 * Works out each path anew on every call from the overrides, the environment and the defaults, so
 * a changed setting takes effect at the next call. Only persistentDataPath touches the disk.
 */
#include "engine/platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "minesweeper";

std::string g_dataOverride;
std::string g_streamingOverride;
std::string g_createdData;  // the persistent-data folder last made sure of

// An unset variable and an empty one look the same to callers.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Without HOME, the user's entry in the password database decides, and the current folder is the
// last resort.
std::string Home() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  const passwd* pw = ::getpwuid(::getuid());
  return pw && pw->pw_dir ? pw->pw_dir : ".";
}

// "/data//" becomes "/data", while "/" stays as it is.
std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The app folder is added only to the XDG base; an override or ZY_DATA_DIR names the complete
// folder.
std::string ResolveData() {
  if (!g_dataOverride.empty()) return WithoutTrailingSlash(g_dataOverride);
  if (std::string env = Env("ZY_DATA_DIR"); !env.empty()) return WithoutTrailingSlash(env);
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  std::string base = Env("XDG_DATA_HOME");
  if (base.empty() || base.front() != '/') base = Home() + "/.local/share";
  return WithoutTrailingSlash(base) + "/" + kAppFolder;
}

}  // namespace

std::string Paths::persistentDataPath() {
  std::string dir = ResolveData();
  // Skips the disk while the path is unchanged. A failed creation is not remembered, so the next
  // call tries again.
  if (dir != g_createdData) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Debug::LogError("Paths: cannot create " + dir + ": " + ec.message());
    else g_createdData = dir;
  }
  return dir;
}

std::string Paths::streamingAssetsPath() {
  if (!g_streamingOverride.empty()) return WithoutTrailingSlash(g_streamingOverride);
  if (std::string env = Env("ZY_STREAMING_ASSETS_DIR"); !env.empty()) return WithoutTrailingSlash(env);
  return std::string(ZY_RESOURCE_DIR) + "/StreamingAssets";
}

void Paths::SetPersistentDataPath(std::string dir) { g_dataOverride = std::move(dir); }
void Paths::SetStreamingAssetsPath(std::string dir) { g_streamingOverride = std::move(dir); }

// Calls ResolveData so that asking for the name creates no folder. The slash must be gone already:
// "/x/data" gives "/x/data.prefs", not "/x/data/.prefs".
std::string Paths::PlayerPrefsFile() { return ResolveData() + ".prefs"; }

}  // namespace Engine
