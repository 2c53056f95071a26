#pragma once
// The parts of a page stack: an item is one instance of a template, a group the items that
// open and close together, a page the groups drawn one above another (first = bottom).
#include <list>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_pool.h"

namespace ZyUI {

class UIStack;

struct UIItem {
  TemplatePtr Template;
  Engine::Ref<Engine::GameObject> Instance;
  // Null when the stack gives its instances no canvases of their own.
  Engine::Ref<Engine::Canvas> InstanceCanvas;
  // The instance's root components that hear the stack, in component order, taken when made.
  std::vector<Engine::Ref<IUIStackBehaviour>> UiStackBehaviours;
};

// What Cover and Overlay return; screens keep it as the target of a later BackTo.
class UIGroup {
 public:
  // Spawns the templates in order (so OnUISpawned runs now) under a holder object when the
  // stack makes them; then the stack's OnUIGroupCreated.
  static std::shared_ptr<UIGroup> Create(UIStack& stack, const std::vector<TemplatePtr>& templates);

  // Spawns every item's instance again from its template, under the holder.
  void Spawn();

  std::vector<UIItem> Items;
  Engine::Ref<UIStack> Stack;
  Engine::Ref<Engine::GameObject> Holder;  // null without CreateGroupObject
};

using UIGroupPtr = std::shared_ptr<UIGroup>;

struct UIPage {
  std::list<UIGroupPtr> Groups;
};

}  // namespace ZyUI
