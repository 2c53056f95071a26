#pragma once
// Asset: a loaded resource of any type, for the places that name the type at run time
// (downloaded bundles, loads by type). It shares ownership of the object it holds.
//   Engine::Asset a = BuiltInAssets::Load("UI/Panel", typeid(Template));
//   std::shared_ptr<Template> t = a.As<Template>();    // null when `a` holds something else
//   BuiltInAssets::Load("Data", kAnyAsset)             // the first kind of asset found at the path
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Engine {

using AssetType = std::type_index;

class Asset {
 public:
  Asset() = default;
  template <class T>
  Asset(std::shared_ptr<T> object) : type_(object ? std::type_index(typeid(T)) : std::type_index(typeid(void))),
                                     object_(std::move(object)) {}

  // typeid(void) when empty.
  AssetType type() const { return type_; }
  template <class T>
  bool Is() const {
    return type_ == typeid(T);
  }
  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(object_) : nullptr;
  }
  explicit operator bool() const { return object_ != nullptr; }
  // The same object.
  bool operator==(const Asset& o) const { return object_ == o.object_; }

 private:
  AssetType type_ = typeid(void);
  std::shared_ptr<void> object_;
};

// The engine's base asset type: a load for it takes whatever kind of asset the path has.
inline const AssetType kAnyAsset = typeid(Asset);

}  // namespace Engine
