#pragma once
// Component: a part of a GameObject; Behaviour: a component with the lifecycle callbacks.
//
//   class Spinner : public Engine::Behaviour {
//    public:
//     float speed = 90;                       // a field templates can set (see registry.h)
//    protected:
//     void Awake() override;                  // once, when first active (after template fields are set)
//     void OnEnable() override;               // each time it becomes active and enabled
//     void Start() override;                  // once, before its first Update
//     void Update() override;                 // every frame, in creation order
//     void LateUpdate() override;             // after every Update and routine step
//     void OnDisable() override;              // when deactivated, disabled or destroyed
//     void OnDestroy() override;              // when destroyed (after OnDisable on the whole tree)
//   };
//   auto* s = go->AddComponent<Spinner>();
//
// Also OnApplicationPause(bool), OnApplicationQuit(), OnRectTransformDimensionsChange(),
// OnTransformParentChanged(), OnTransformChildrenChanged(). Each callback runs in a guard:
// an exception is logged and the frame goes on. Routines: coroutine.h; Listen: below.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {

class GameObject;
class Transform;
namespace Detail {
class World;
class Routines;
}  // namespace Detail

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Detail::World;
  GameObject* gameObject_ = nullptr;
  bool destroyPending_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Routines (coroutine.h). Refused with an error log when the object is inactive.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Calls a registered zero-argument method by name after `delay` seconds of game time.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  // Subscribes `fn` to `e` until this component is destroyed; it is never called after that.
  template <class... A, class F>
  void Listen(Event<A...>& e, F&& fn) {
    subscriptions_.push_back(e.Subscribe(Bind<A...>(std::forward<F>(fn))));
  }
  // The same, but only until the next OnDisable: call it from OnEnable.
  template <class... A, class F>
  void ListenWhileEnabled(Event<A...>& e, F&& fn) {
    enabledSubscriptions_.push_back(e.Subscribe(Bind<A...>(std::forward<F>(fn))));
  }
  // Keeps a subscription of another kind of event until this component is destroyed, or only
  // until the next OnDisable.
  void Keep(Subscription s) { subscriptions_.push_back(std::move(s)); }
  void KeepWhileEnabled(Subscription s) { enabledSubscriptions_.push_back(std::move(s)); }

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class Detail::World;
  friend class Detail::Routines;
  friend class GameObject;
  friend class Transform;

  template <class... A, class F>
  std::function<void(A...)> Bind(F&& fn) {
    std::weak_ptr<LifeToken> life = lifeToken();
    return [life, fn = std::forward<F>(fn)](A... a) {
      auto t = life.lock();
      if (t && t->alive) fn(a...);
    };
  }

  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  int routineCount_ = 0;
  std::vector<Subscription> subscriptions_;
  std::vector<Subscription> enabledSubscriptions_;
};

}  // namespace Engine
