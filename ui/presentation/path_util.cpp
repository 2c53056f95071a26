/*
 * Finds a resource-relative path by climbing from the file's folder until a folder's text ends
 * with "Resources", then cutting that folder out of the path. It works on the string alone and
 * never touches the disk.
 */
#include "ui/presentation/path_util.h"

#include <algorithm>

namespace ZyPlugin::UI {

namespace {

// The folder holding `dir` ("a/b" for "a/b/c"), none at the top or at the root.
std::optional<std::string> Parent(const std::string& dir) {
  size_t slash = dir.find_last_of('/');
  if (slash == std::string::npos) return std::nullopt;
  if (slash == 0) return dir.size() > 1 ? std::optional<std::string>("/") : std::nullopt;
  return dir.substr(0, slash);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::optional<std::string> PathUtil::GetResourcePath(const std::string& path, bool withExt) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::optional<std::string> dir = Parent(p);
  for (int level = 0; level < 100; ++level) {
    // Reaching the top or the root without a match gives none. The test below compares only the
    // tail, so "a/MyResources" also stops the climb.
    if (!dir || *dir == "/") return std::nullopt;
    if (EndsWith(*dir, "Resources")) break;
    dir = Parent(*dir);
    if (level == 99) return std::nullopt;
  }
  std::string prefix = *dir + "/";
  // For "Assets/Game/Resources/UI/Panel.prefab" the prefix is "Assets/Game/Resources/", which
  // leaves "UI/Panel.prefab".
  for (size_t at = 0; (at = p.find(prefix, at)) != std::string::npos;) p.erase(at, prefix.size());
  if (!withExt) {
    size_t dot = p.find_last_of('.');
    if (dot != std::string::npos) p.erase(dot);
  }
  return p;
}

}  // namespace ZyPlugin::UI
