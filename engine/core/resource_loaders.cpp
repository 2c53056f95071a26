/*
 * Keeps one type-erased loader per C++ type and runs it on each request, storing no results
 * itself.
 */
#include "engine/core/resource_loaders.h"

#include <unordered_map>

namespace Engine {
namespace {
std::unordered_map<std::type_index, std::function<std::any(const std::string&)>>& Loaders() {
  static std::unordered_map<std::type_index, std::function<std::any(const std::string&)>> m;
  return m;
}
}  // namespace

void ResourceLoaders::Set(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

std::any ResourceLoaders::Get(std::type_index type, const std::string& path) {
  auto it = Loaders().find(type);
  // An empty any means no loader is registered, while a registered loader that finds nothing gives
  // an any holding a null shared_ptr; Load returns null for both.
  if (it == Loaders().end()) return {};
  return it->second(path);
}

bool ResourceLoaders::Exists(std::type_index type) { return Loaders().count(type) > 0; }

}  // namespace Engine
