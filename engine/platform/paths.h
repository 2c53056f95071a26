#pragma once
// The engine's folders. Each is chosen, first match wins, by its setter (the command line),
// its environment variable, then the default:
//   persistent data: ZY_DATA_DIR, else $XDG_DATA_HOME/minesweeper (~/.local/share/minesweeper)
//   streaming assets: ZY_STREAMING_ASSETS_DIR, else resources/StreamingAssets
#include <string>

namespace Engine {

class Paths {
 public:
  // Without a trailing "/"; the folder is created on first use.
  static std::string persistentDataPath();
  static std::string streamingAssetsPath();

  // An empty text drops the override.
  static void SetPersistentDataPath(std::string dir);
  static void SetStreamingAssetsPath(std::string dir);

  // The plain preference file sits beside the persistent-data folder ("<folder>.prefs"),
  // so it moves with that folder without being one of its files.
  static std::string PlayerPrefsFile();
};

}  // namespace Engine
