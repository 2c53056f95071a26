#pragma once
// Reads one text field of a key asset ("<name>.asset.json", an object of string fields).
// Taken from the folder named by ZY_KEY_DIR when it is set, else from the engine's built-in
// resource roots; the download folder is never searched. Every call reads the file again.
#include <string>
#include <string_view>

namespace ZyPlugin::Security::detail {

inline constexpr const char* kKeyDirVariable = "ZY_KEY_DIR";

// A missing file, bad JSON or a missing field logs an error and gives "", which every cipher refuses.
std::string ReadKeyField(std::string_view assetName, std::string_view field);

}  // namespace ZyPlugin::Security::detail
