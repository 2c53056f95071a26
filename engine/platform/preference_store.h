#pragma once
// A typed key-value store kept in memory and written to one file on Save.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/prefs_file.h"

namespace Engine {

class PreferenceStore {
 public:
  // The file is read on first use; a missing file is an empty store. A damaged one keeps its good
  // entries, and its original goes to "<file>.damaged" before the first save replaces it.
  explicit PreferenceStore(std::string file);

  // A key holding another type answers the default, as a missing key does.
  int GetInt(std::string_view key, int defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  std::string GetString(std::string_view key, std::string_view defaultValue = "");
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file atomically when something changed; false (and logged) when that failed,
  // in which case the changes stay pending for the next Save.
  bool Save();

  const std::string& File() const { return file_; }

 private:
  PrefMap& Prefs();
  void Set(std::string_view key, PrefValue value);
  template <typename T>
  const T* Find(std::string_view key);

  std::string file_;
  PrefMap prefs_;
  std::optional<std::string> damaged_;  // the bytes of a damaged file, until they are kept aside
  bool loaded_ = false;
  bool dirty_ = false;
};

}  // namespace Engine
