#pragma once
// CacheFile: files under the persistent-data folder, named by a path relative to it.
//   std::string json;
//   if (!CacheFile::Read("SaveData", json)) json = "{}";
//   CacheFile::Save("zygame/param", text);        // creates zygame/ when missing
// Names are appended to RootDir() as they stand. An absolute name, a ".." part or a name that
// resolves outside the folder (through a link, say) is refused: false and an error log.
// Saves replace the file in one step (a temporary file renamed over it).
#include <span>
#include <string>

class CacheFile {
 public:
  // The persistent-data folder followed by "/".
  static std::string RootDir();

  // Clears `content`, then reads the whole file as UTF-8 text (a byte-order mark is honoured).
  // A missing file: false, nothing logged. A read error: logged, false.
  static bool Read(const std::string& file, std::string& content);
  // Creates the file's folders as needed and writes `content` without a byte-order mark.
  static bool Save(const std::string& file, const std::string& content);
  static bool Save(const std::string& file, std::span<const unsigned char> data);
  // A missing file counts as removed. Failures are silent.
  static bool DeleteFile(const std::string& file);
  // Removes the folder and everything under it; a missing folder or any failure is a silent false.
  static bool DeleteDir(const std::string& dir);
  static bool IsFileExist(const std::string& file);
  static bool IsDirExist(const std::string& dir);
  // Empties RootDir(): removes it with everything under it and makes it again. Silent on failure.
  static void Clear();
};
