#pragma once
// Guards for file names joined onto the persistent-data folder: a name from a caller or a
// server must not reach files outside that folder.
#include <string>
#include <string_view>

namespace ZyPlugin::Files {

// True when `path` is the folder `root` or lies under it once ".", "..", repeated separators
// and symbolic links of the existing part are resolved.
bool IsInside(const std::string& path, const std::string& root);

// True for a relative name without ".." parts that stays inside `root` when appended to it.
// Otherwise false with an error log naming `what` and the refused name.
bool CheckRelative(std::string_view what, const std::string& name, const std::string& root);

}  // namespace ZyPlugin::Files
