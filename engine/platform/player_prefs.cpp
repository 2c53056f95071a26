#include "engine/platform/player_prefs.h"

#include <memory>

#include "engine/core/application.h"
#include "engine/core/reset.h"
#include "engine/platform/paths.h"
#include "engine/platform/preference_store.h"

namespace Engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

// Follows the persistent-data folder: when it moves, pending changes go to the old file
// and the store starts over on the new one.
PreferenceStore& Store() {
  auto& store = Current();
  std::string file = Paths::PlayerPrefsFile();
  if (!store || store->File() != file) {
    if (store) store->Save();
    store = std::make_unique<PreferenceStore>(std::move(file));
  }
  return *store;
}

bool g_quitting = false;

// Pending changes reach the disk when the player leaves: on pause and on quit. Components write
// their last values as the world is torn down after the quit (AdManager's safe time when it is
// disabled), so a quit saves once more when the reset that follows has destroyed them. Otherwise
// an engine reset forgets what was not saved, so the next run reads the file afresh.
void SaveOnPause(bool paused) {
  if (paused) PlayerPrefs::Save();
}
void SaveOnQuit() {
  g_quitting = true;
  PlayerPrefs::Save();
}
void SaveAfterTeardown() {
  if (g_quitting && Current()) Current()->Save();
  g_quitting = false;
  Current().reset();
}

const bool g_hooked = [] {
  Application::pauseEvent().Add(Listener<bool>(SaveOnPause));
  Application::quitEvent().Add(Listener<>(SaveOnQuit));
  AddResetHandler(SaveAfterTeardown);
  return true;
}();

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace Engine
