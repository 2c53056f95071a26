/*
 * Checks the path, fills a temporary file in the target's own folder and renames it over the
 * target. The shared folder matters because rename cannot move a file between file systems. Each
 * failing step returns false with `error` set, and a failure after the temporary file was made
 * also unlinks it.
 */
#include "app/screenshot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace App {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal that came before any byte was written is no failure: the same bytes are offered
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // A return of 0 sets no errno, so one is set here for Reason() to report.
      errno = EIO;
      return false;
    }
    // write may take less than it was offered: of 100 bytes with 60 taken, 40 are left for the
    // next round.
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

std::string Reason() { return std::strerror(errno); }

// Writes, syncs and closes `fd`; the error names the failing step.
bool Fill(int fd, std::string_view bytes, std::string& error) {
  bool ok = true;
  if (!WriteAll(fd, bytes)) error = "write failed: " + Reason(), ok = false;
  else if (::fchmod(fd, 0644) != 0) error = "cannot set its permissions: " + Reason(), ok = false;
  else if (::fsync(fd) != 0) error = "write failed: " + Reason(), ok = false;
  // Closed whatever happened before, but a close error is reported only when no earlier step
  // failed, so the first cause stays in `error`.
  if (::close(fd) != 0 && ok) error = "write failed on close: " + Reason(), ok = false;
  return ok;
}

}  // namespace

bool WriteScreenshotFile(const std::string& path, std::string_view bytes, std::string& error) {
  namespace fs = std::filesystem;
  fs::path target(path);
  // A bare "shot.png" has no parent path, so its folder is ".".
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (target.filename().empty() || fs::is_directory(target, ec)) {
    error = "it is a folder";
    return false;
  }
  if (!fs::is_directory(dir, ec)) {
    error = "no folder " + dir.string();
    return false;
  }
  // A device or pipe at the path would be replaced by the rename, not written to.
  if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) {
    error = "it is not a plain file";
    return false;
  }
  std::string temp = (dir / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  // mkostemp overwrites the X's in `temp`, which then holds the real name for rename and unlink.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a file in " + dir.string() + ": " + Reason();
    return false;
  }
  if (!Fill(fd, bytes, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot move it into place: " + Reason();
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace App
