#pragma once
// Singleton<T>: base of scene-component singletons. Ins() is the T whose object was created
// last; it is never made on demand, so it is null until the scene's object exists.
//   class AudioManager : public Singleton<AudioManager> { ... };
//   if (auto* audio = AudioManager::Ins()) audio->Play(...);
// A subclass that needs Awake or OnDestroy calls the base's from its own.
#include "engine/core/component.h"
#include "engine/core/ref.h"

template <class T>
class Singleton : public Engine::Behaviour {
 public:
  // Null before the first T is created and after that T is destroyed.
  static T* Ins() { return _instance.get(); }

 protected:
  void Awake() override { _instance = static_cast<T*>(this); }
  void OnDestroy() override {
    // A later duplicate has taken over; destroying an older one must not clear it.
    if (_instance.get() == this) _instance.Reset();
  }

 private:
  static inline Engine::Ref<T> _instance;
};
