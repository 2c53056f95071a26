#pragma once
// Object: base of everything the engine owns (game objects and components).
// Code never deletes an Object; it asks the engine:
//   Object::Destroy(obj)            end of this frame: OnDisable on the whole tree, then OnDestroy, then freed
//   Object::DestroyImmediate(obj)   the same sequence now (memory is released at the end of the frame)
//   Object::DontDestroyOnLoad(obj)  the object's root survives scene loads
//   Object::Instantiate(...)        templates and clones (declared in template.h / game_object.h)
// Hold Ref<T> (ref.h) across frames, never a raw pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/math.h"

namespace Engine {

class Component;
class GameObject;
class Template;
class Transform;

// Shared by every Ref to one object; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int64_t GetInstanceID() const { return id_; }
  virtual const std::string& name() const = 0;
  // "Name (TypeName)", the text form used in logs.
  virtual std::string ToString() const;
  // The registered type name, or the C++ name when the type is not registered.
  std::string TypeName() const;

  // Still alive and not yet destroyed (pending destruction counts as alive until the end of the frame).
  bool alive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  static void Destroy(Object* obj);
  static void DestroyImmediate(Object* obj);
  static void DontDestroyOnLoad(Object* obj);

  // A new tree from a template (template.h), under `parent` with the template's local placement.
  // Null, with an error log, when the template has no single root.
  static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
  static GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr);
  // A copy of a live tree through the component registry: registered fields are copied and
  // references into the original tree are pointed at the copy. Awake/OnEnable run on the copy.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                 Transform* parent = nullptr);
  // Copies the component's object and returns the copy's matching component.
  template <class T>
    requires std::is_base_of_v<Component, T>
  static T* Instantiate(const T* original, Transform* parent = nullptr);

 protected:
  Object();

 private:
  std::shared_ptr<LifeToken> token_;
  int64_t id_;
};

}  // namespace Engine
