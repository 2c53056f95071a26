#pragma once
// UIMod<>: a page stack that loads its templates by resource name (the current language's
// folder first). UIMod<T>: such a stack with one live instance of class T, a scene object.
//   class ModMenu : public ZyUI::UIMod<ModMenu> {};
//   UIMod<ModMenu>::Ins()->Overlay({"UI/Panel", "UI/DialogQuit"}, {});
//   UIMod<ModMenu>::Ins()->Back(true);
// The start scene's menu stack and tip stack offer themselves when they wake, so that layers
// below the game open on them without naming them:
//   if (ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack()) menu->Back(true);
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

  // The menu and dialog stack, and the tip stack of the toast; null while there is none.
  static UIMod<>* MenuStack() { return menu_.get(); }
  static UIMod<>* TipStack() { return tips_.get(); }

 protected:
  void OfferAsMenuStack() { menu_ = this; }
  void OfferAsTipStack() { tips_ = this; }
  void OnDestroy() override;

 private:
  static inline Engine::Ref<UIMod<>> menu_;
  static inline Engine::Ref<UIMod<>> tips_;
};

template <class T>
class UIMod : public UIMod<> {
 public:
  // The live stack, or null.
  static T* Ins() { return static_cast<T*>(instance_.get()); }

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
