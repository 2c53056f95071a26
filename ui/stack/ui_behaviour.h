#pragma once
// The callbacks a template's root components hear from the pool and the page stack.
//   class DialogQuit : public ZyUI::UIBehaviour {
//    protected:
//     void OnUIShow(const ZyUI::Args& args) override;   // after the canvases are sorted
//     void OnUIClose() override;
//   };
// Order for one group: OnUISpawned, OnUIShow (then OnUIShowArgs, ui_stack.h), any number of
// OnUIPause/OnUIResume, OnUIClose, OnUIDespawn.
#include <any>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZyUI {

// What an opener hands to the opened components.
using Args = std::vector<std::any>;

class IUIPoolBehaviour {
 public:
  virtual ~IUIPoolBehaviour() = default;
  virtual void OnUISpawned() = 0;
  virtual void OnUIDespawn() = 0;
};

class IUIStackBehaviour {
 public:
  virtual ~IUIStackBehaviour() = default;
  virtual void OnUIShow(const Args& args) = 0;
  virtual void OnUIClose() = 0;
  // cover: a page was pushed over this one (hidden); else a dialog was overlaid (still visible).
  virtual void OnUIPause(bool cover) = 0;
  // fromCover: the page above was closed; else the group above on this page was.
  virtual void OnUIResume(bool fromCover) = 0;
};

// Base of screens and dialogs: every callback empty.
class UIBehaviour : public Engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  void OnUIDespawn() override {}
  void OnUISpawned() override {}
  void OnUIPause(bool /*cover*/) override {}
  void OnUIResume(bool /*fromCover*/) override {}
  void OnUIClose() override {}
  void OnUIShow(const Args& /*args*/) override {}
};

// A screen class with one shown instance: Ins() is the instance shown last, until it closes.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  static T* Ins() { return static_cast<T*>(ins_.get()); }

  void OnUIShow(const Args& args) override {
    ins_ = this;
    UIBehaviour::OnUIShow(args);
  }
  void OnUIClose() override {
    UIBehaviour::OnUIClose();
    // A newer shown instance keeps its place when an older one closes.
    if (ins_.get() == this) ins_.Reset();
  }

 private:
  static inline Engine::Ref<SingleUiBehaviour<T>> ins_;
};

}  // namespace ZyUI
