/*
 * Turns relative names into paths under the persistent-data folder and reads, writes, queries or
 * removes what is there. Operations that take a name pass it through Allowed before touching the
 * disk, and both Save overloads meet in Write. File system queries and removals use the error_code
 * overloads, so a failure there becomes a false result or a quiet return, not an exception.
 */
#include "foundation/util/cache_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"
#include "foundation/util/persistent_path.h"
#include "foundation/util/text_decoding.h"

namespace fs = std::filesystem;

namespace {

// RootDir() ends in "/" and CheckRelative adds another; the doubled separator disappears when the
// path is resolved.
bool Allowed(const std::string& name) { return ZyPlugin::Files::CheckRelative("CacheFile", name, CacheFile::RootDir()); }

bool Write(const std::string& file, std::string_view bytes) {
  if (!Allowed(file)) return false;
  std::string error;
  if (Engine::WriteFileAtomically(CacheFile::RootDir() + file, bytes, error)) return true;
  Engine::Debug::LogError("CacheFile.Save " + file + ": " + error);
  return false;
}

}  // namespace

// Read from the engine each time: tests move the folder between runs of the same process.
std::string CacheFile::RootDir() { return Engine::Paths::persistentDataPath() + "/"; }

bool CacheFile::Read(const std::string& file, std::string& content) {
  content.clear();
  if (!Allowed(file)) return false;
  std::string path = RootDir() + file;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Inserting an empty file sets the fail bit on `bytes`, not on `in`, so an empty file still
  // counts as read.
  if (!in || in.bad()) {
    Engine::Debug::LogError("CacheFile.Read " + file + ": the file could not be read");
    return false;
  }
  content = ZyPlugin::Text::DecodeWithByteOrderMark(bytes.str());
  return true;
}

bool CacheFile::Save(const std::string& file, const std::string& content) { return Write(file, content); }

bool CacheFile::Save(const std::string& file, std::span<const unsigned char> data) {
  return Write(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool CacheFile::DeleteFile(const std::string& file) {
  if (!Allowed(file)) return false;
  std::error_code ec;
  // A missing path leaves ec clear, hence true. An empty folder is removed too, while one with
  // entries sets ec and gives false.
  fs::remove(RootDir() + file, ec);
  return !ec;
}

bool CacheFile::DeleteDir(const std::string& dir) {
  if (!Allowed(dir)) return false;
  std::string path = RootDir() + dir;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  fs::remove_all(path, ec);
  return !ec;
}

bool CacheFile::IsFileExist(const std::string& file) {
  std::error_code ec;
  return Allowed(file) && fs::is_regular_file(RootDir() + file, ec);
}

bool CacheFile::IsDirExist(const std::string& dir) {
  std::error_code ec;
  return Allowed(dir) && fs::is_directory(RootDir() + dir, ec);
}

void CacheFile::Clear() {
  std::string root = RootDir();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  fs::remove_all(root, ec);
  // After a failed removal the folder is not made again, and whatever was left stays in place.
  if (!ec) fs::create_directories(root, ec);
}
