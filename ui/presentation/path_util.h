#pragma once
// PathUtil: an editing-time helper: a file's path relative to the nearest folder above it whose
// name ends with "Resources", the form resource loads take.
//   PathUtil::GetResourcePath("Assets/Game/Resources/UI/Panel.prefab", false)   // "UI/Panel"
//   PathUtil::GetResourcePath("Assets/Game/Resources/UI/Panel.prefab", true)    // "UI/Panel.prefab"
//   PathUtil::GetResourcePath("Assets/Game/UI/Panel.prefab", false)             // none
// "\" counts as a separator, so Windows paths give the same answers.
#include <optional>
#include <string>

namespace ZyPlugin::UI {

class PathUtil {
 public:
  static std::optional<std::string> GetResourcePath(const std::string& path, bool withExt);
};

}  // namespace ZyPlugin::UI
