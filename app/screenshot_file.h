#pragma once
// Writes the --screenshot file: into a temporary file beside it, synced, then renamed into
// place, so that a failed run leaves no empty or half-written picture. The folder must exist,
// and whatever stands at the path must be a plain file.
#include <string>
#include <string_view>

namespace App {

// False with `error` saying which step failed and why.
bool WriteScreenshotFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace App
