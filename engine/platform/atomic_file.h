#pragma once
// Whole-file replacement that never leaves a half-written file behind.
#include <string>
#include <string_view>

namespace Engine {

// Writes to a temporary file in the same folder, syncs it and renames it over `path`
// (creating the folder when missing). On failure the old file is untouched, the
// temporary file is removed, `error` says why and the result is false.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Removes the temporary files that writes of `path` cut short by a kill left behind.
void RemoveLeftoverTemporaries(const std::string& path);

}  // namespace Engine
