#pragma once
// Resources: the resource roots and loading by resource path.
// A path P ("UI/Panel", "Sprites/gezi") names files under each root in turn, the first root
// first: the build's generated resources, then the source tree's resources/ (the program takes
// them from --resources; tests get the same two by default).
//   std::shared_ptr<Template> t = Resources::Load<Template>("UI/Panel");   // P.template.json, cached
//   Resources::FindFile("Sprites/gezi", ".png")        // full path of the first match, or ""
//   Resources::SetRoots({tmpDir});                     // tests with their own files
// Every type with a registered loader (ResourceLoaders) loads through Load<T>; this file
// registers templates (P.template.json) and scenes (P.scene.json). A broken or missing file is
// an error log and a null result, never a throw. Engine resets restore the default roots and
// empty the template cache.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource_loaders.h"

namespace Engine {

class Resources {
 public:
  static void SetRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& roots();
  // The roots compiled in for this build: <build>/resources, then <source>/resources.
  static std::vector<std::string> DefaultRoots();

  static std::string FindFile(const std::string& path, std::string_view extension);
  // The first extension found in the first root that has any of them.
  static std::string FindFile(const std::string& path, std::initializer_list<std::string_view> extensions);

  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return ResourceLoaders::Load<T>(path);
  }

  static void ClearCache();
};

}  // namespace Engine
