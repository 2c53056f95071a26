/*
 * Replaces a file through a temporary one in the same folder: write, sync, rename over the target,
 * then sync the folder. The data is synced before the rename so that the target's name never
 * points at bytes that are not on disk yet.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {
namespace {

// A write may take only part of the bytes, so the loop drops what was taken and goes on. A result
// of 0 counts as failure, which keeps the loop from spinning; empty input succeeds without a
// write.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename itself is only durable once the folder entry is on disk.
void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// For "a/game.prefs" this gives ".game.prefs.tmp-". Writing and cleaning up must share it, or
// leftovers would not be found.
std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + ".tmp-"; }

// A bare file name has an empty parent path, which cannot be opened or listed.
std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path dir = FolderOf(target);
  std::error_code ec;
  // A failure here shows up in mkostemp below, which reports it.
  fs::create_directories(dir, ec);

  // mkostemp fills in the X's in place, so `temp` then holds the real name. Staying in the
  // target's folder keeps the rename within one file system.
  std::string temp = (dir / (TemporaryPrefix(target) + "XXXXXX")).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved now because close may overwrite errno.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    error = "cannot write " + path + ": " + std::strerror(err);
    return false;
  }
  SyncFolder(dir);
  return true;
}

void RemoveLeftoverTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path target(path);
  std::string prefix = TemporaryPrefix(target);
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) fs::remove(it->path(), ec);
  }
}

}  // namespace Engine
