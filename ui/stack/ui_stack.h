#pragma once
// UIStack: pages of groups over pooled templates. Only the top page is visible.
//   UIGroupPtr menu = stack->Cover({menuTemplate}, false, {});    // a new page; the one below hides
//   stack->Overlay({panelTemplate, dialogTemplate}, {});          // a new group over the top page
//   stack->Back(true);                                            // closes the top group (destroyed)
//   stack->BackTo(menu, true);                                    // closes groups until `menu` is on top
//   stack->CloseGroup(dialog);                                    // closes that group only
// Components on an instance's root hear the stack (ui_behaviour.h). Right after a component's
// OnUIShow(args), a registered method "OnUIShowArgs" of its class is called with the elements of
// `args` as its parameters; when their number or types do not match, the call is logged and
// skipped. Each instance gets its own canvas, sorted every CanvasSortOffset above the stack's.
#include <memory>
#include <vector>

#include "engine/ui/canvas.h"
#include "ui/stack/ui_group.h"
#include "ui/stack/ui_pool.h"

namespace ZyUI {

class UIStack : public UIPool {
 public:
  bool CreateGroupObject = true;
  bool CreateCanvasPerObject = true;
  int CanvasSortOffset = 20;
  // The canvas on the stack's own object.
  Engine::Ref<Engine::Canvas> ThisCanvas;
  // Bottom first; the last is the top page.
  std::vector<std::shared_ptr<UIPage>> Pages;

  // `destroyBefore` has no effect.
  UIGroupPtr Cover(const std::vector<TemplatePtr>& templates, bool destroyBefore, const Args& args);
  UIGroupPtr Overlay(const std::vector<TemplatePtr>& templates, const Args& args);
  virtual void Back(bool destroy);
  // A group no longer on the stack closes every group.
  void BackTo(const UIGroupPtr& group, bool destroy);
  // Closes `group` (destroyed) wherever it stands: a group opened above it stays open. For a
  // dialog whose own work ends late, when the player may have opened something else meanwhile.
  // False, doing nothing, when the group is no longer on the stack.
  bool CloseGroup(const UIGroupPtr& group);
  // Sorting orders for the active instances of the top page, bottom first.
  void UpdateCanvasOrder();

 protected:
  void Awake() override;
  virtual void OnUIGroupCreated(UIGroup& /*group*/) {}

 private:
  friend class UIGroup;
  // Leave notification, then its instances despawned and its holder destroyed.
  void Close(UIGroup& group, bool destroy);
};

}  // namespace ZyUI
