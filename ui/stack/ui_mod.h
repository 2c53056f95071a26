#pragma once
// UIMod<>: a page stack that loads its templates by resource name (the current language's
// folder first). UIMod<T>: such a stack with one live instance of class T, a scene object.
//   class ModMenu : public ZyUI::UIMod<ModMenu> {};
//   UIMod<ModMenu>::Ins()->Overlay({"UI/Panel", "UI/DialogQuit"}, {});
//   UIMod<ModMenu>::Ins()->Back(true);
// Where T is only declared, UIMod<T>::Stack() gives the same stack as a UIMod<>.
// A name that loads nothing is logged as an error and the call returns null before the stack
// changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "ui/stack/ui_stack.h"

namespace ZyUI {

template <class T = void>
class UIMod;

template <>
class UIMod<void> : public UIStack {
 public:
  using UIStack::Cover;
  using UIStack::Overlay;
  using UIPool::Spawn;

  virtual UIGroupPtr Cover(const std::vector<std::string>& names, bool destroyBefore, const Args& args = {});
  virtual UIGroupPtr Overlay(const std::vector<std::string>& names, const Args& args = {});
  // An instance outside every page, which hears no stack callbacks; the caller despawns it.
  virtual Engine::GameObject* Spawn(const std::string& name);
};

template <class T>
class UIMod : public UIMod<> {
 public:
  // The live stack, or null.
  static T* Ins() { return static_cast<T*>(instance_.get()); }
  static UIMod<>* Stack() { return instance_.get(); }

 protected:
  void Awake() override {
    UIMod<>::Awake();
    instance_ = this;
  }
  void OnDestroy() override {
    instance_.Reset();
    UIMod<>::OnDestroy();
  }

 private:
  static inline Engine::Ref<UIMod<>> instance_;
};

}  // namespace ZyUI
