#pragma once
// ResourceLoaders: how a resource path becomes a loaded resource of a given C++ type.
// Each layer registers the loader of its types (engine/assets: Template, SceneAsset, text;
// the UI layer: sprites, fonts; audio: clips). Template fields of type std::shared_ptr<R>
// are resolved through here.
//   ResourceLoaders::Register<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> { ... });
//   std::shared_ptr<Sprite> s = ResourceLoaders::Load<Sprite>("Sprites/gezi");   // null when missing
// Loaders survive TestWorld resets; caching is the loader's business.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

class ResourceLoaders {
 public:
  template <class R>
  static void Register(std::function<std::shared_ptr<R>(const std::string& path)> loader) {
    Set(typeid(R), [loader = std::move(loader)](const std::string& path) -> std::any {
      return std::shared_ptr<R>(loader(path));
    });
  }
  template <class R>
  static std::shared_ptr<R> Load(const std::string& path) {
    std::any a = Get(typeid(R), path);
    if (!a.has_value()) return nullptr;
    return std::any_cast<std::shared_ptr<R>>(a);
  }
  template <class R>
  static bool Has() {
    return Exists(typeid(R));
  }

 private:
  using Loader = std::function<std::any(const std::string&)>;
  static void Set(std::type_index type, Loader loader);
  static std::any Get(std::type_index type, const std::string& path);
  static bool Exists(std::type_index type);
};

}  // namespace Engine
