#pragma once
// Ref<T>: the weak handle code keeps to an engine object or component across frames.
// It tests false (and compares equal to nullptr) once the target is destroyed, so
// "the instance no longer exists" is `if (!ref)`. T may be an interface implemented by a component.
//   Engine::Ref<Image> icon = go->GetComponent<Image>();
//   if (icon) icon->SetColor(...);      // -> on a destroyed target throws MissingReferenceError
// Two Refs are equal when they name the same object, even after it is gone (usable as map keys).
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (!p) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      token_ = static_cast<const Object*>(p)->lifeToken();
    } else {
      const Object* o = dynamic_cast<const Object*>(p);
      if (o) token_ = o->lifeToken();
      else ptr_ = nullptr;
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& o) : ptr_(o.ptr_), token_(o.token_) {}

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw MissingReferenceError(token_ ? "the referenced object has been destroyed" : "null reference");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  // Same target (alive or not).
  template <class U>
  bool operator==(const Ref<U>& o) const { return token_ == o.token_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // dynamic_cast to another type; empty when the target is not a U.
  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

  void Reset() { *this = Ref(); }
  // Identity that survives the target's destruction.
  const void* key() const { return token_.get(); }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& r) const { return std::hash<const void*>()(r.key()); }
};
