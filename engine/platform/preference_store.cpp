/*
 * Keeps one file's preferences in memory, loads them at the first access through Prefs() and
 * writes the whole map back on Save. Setters and deletes only change the map and set dirty_,
 * without which Save writes nothing. If decoding finds faults, the original bytes wait in damaged_
 * until a save has put them aside.
 */
#include "engine/platform/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/debug.h"
#include "engine/platform/atomic_file.h"

namespace Engine {
namespace {

// A missing file is normal on a first run; anything else unreadable is worth a log line.
std::optional<std::string> ReadFile(const std::string& file, bool& missing) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Set only when opening fails. A later read error leaves the caller's false in place, so it
    // gets logged.
    missing = errno == ENOENT;
    return std::nullopt;
  }
  std::string text;
  char buf[16384];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // n is 0 at the end of the file and negative after an error; a partial text is dropped so that
  // it cannot pass for the whole file.
  if (n < 0) return std::nullopt;
  return text;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string file) : file_(std::move(file)) {}

PrefMap& PreferenceStore::Prefs() {
  if (loaded_) return prefs_;
  // Set before reading, so a failed load is not repeated and the store just stays empty.
  loaded_ = true;
  // Save writes two targets, the file and its ".damaged" copy, and either can leave a temporary
  // behind.
  RemoveLeftoverTemporaries(file_);
  RemoveLeftoverTemporaries(file_ + ".damaged");
  bool missing = false;
  auto text = ReadFile(file_, missing);
  if (!text) {
    if (!missing) Debug::LogError("PlayerPrefs: cannot read " + file_ + ", starting empty");
    return prefs_;
  }
  auto decoded = PrefsFile::Decode(*text);
  prefs_ = std::move(decoded.prefs);
  // Faults do not set dirty_, so a damaged file stays as it is on disk until a change is saved.
  if (!decoded.faults.empty()) {
    for (const auto& fault : decoded.faults) {
      Debug::LogError("PlayerPrefs: damaged preference file " + file_ + ", " + fault);
    }
    Debug::LogError("PlayerPrefs: kept " + std::to_string(prefs_.size()) + " entries of " + file_ +
                    "; the original goes to " + file_ + ".damaged at the next save");
    damaged_ = std::move(*text);
  }
  return prefs_;
}

// Null for a missing key and for one of another type. The pointer leads into the map, so use it
// before the map changes.
template <typename T>
const T* PreferenceStore::Find(std::string_view key) {
  auto& prefs = Prefs();
  auto it = prefs.find(key);
  return it == prefs.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

// Setting an equal value leaves dirty_ alone and so costs no write. The type is part of the
// comparison: the int 5 replaces the string "5".
void PreferenceStore::Set(std::string_view key, PrefValue value) {
  auto& prefs = Prefs();
  auto it = prefs.find(key);
  if (it == prefs.end()) {
    prefs.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) { return Prefs().contains(key); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto& prefs = Prefs();
  auto it = prefs.find(key);
  // Deleting a missing key is not a change.
  if (it == prefs.end()) return;
  prefs.erase(it);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  // Nothing on disk is worth reading once everything goes.
  loaded_ = true;
  prefs_.clear();
  // Set even if the map was already empty, since the file may hold entries that were never loaded.
  dirty_ = true;
}

bool PreferenceStore::Save() {
  if (!dirty_) return true;
  std::string error;
  // One generation: the latest damaged original replaces an older copy.
  if (damaged_ && !WriteFileAtomically(file_ + ".damaged", *damaged_, error)) {
    Debug::LogError("PlayerPrefs: save failed, the damaged original could not be kept: " + error);
    // Stops before the main write, because the file on disk is still the only copy of the damaged
    // original.
    return false;
  }
  // The copy is on disk now, so a retry after a failure below need not write it again.
  damaged_.reset();
  if (!WriteFileAtomically(file_, PrefsFile::Encode(prefs_), error)) {
    Debug::LogError("PlayerPrefs: save failed: " + error);
    return false;
  }
  // Cleared only after success, which keeps the changes pending for another try.
  dirty_ = false;
  return true;
}

}  // namespace Engine
