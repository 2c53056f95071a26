#pragma once
// Files of the game-service client, by full path under the persistent-data folder. Writes replace
// a file whole through a temporary file and a rename, so a crash leaves the old or the new text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace ZyPlugin::ZyGameCenter::Files {

// The persistent-data folder, "/", then `relative`.
std::string FullPath(std::string_view relative);
bool Exists(const std::string& path);
// The whole text; nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
// False, with an error log, when the file could not be written.
bool Write(const std::string& path, std::string_view text);
void Delete(const std::string& path);

// The whole text as a 64-bit integer (event file names, stored seconds).
std::optional<int64_t> ParseLong(std::string_view text);

// The stored object at `relative` (under the persistent-data folder); nothing when the file is
// missing, and nothing with one warning naming the file when it is damaged (unreadable or no
// JSON object): the caller then resets what it holds.
Data::Json::JObject::Ptr LoadObject(std::string_view relative);
// The event array of a file; a missing file gives an empty one. A damaged file (unreadable or no
// JSON array) is moved aside to "<name>.damaged" with one warning naming it, and gives nothing.
std::optional<Data::Json::JArray::Ptr> LoadEvents(const std::string& path);

}  // namespace ZyPlugin::ZyGameCenter::Files
