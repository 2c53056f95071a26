/*
 * Builds the group that a stack then puts on a page: one item per template, with its instance, its
 * optional canvas and the components that will hear the stack. Create sends no OnUIShow; the stack
 * does that once the group is on its page and the canvases are sorted.
 */
#include "ui/stack/ui_group.h"

#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "ui/stack/ui_stack.h"

namespace ZyUI {
namespace {

// Corner anchors with zero offsets make the holder fill the stack's rect at whatever size it has.
Engine::GameObject* MakeHolder(UIStack& stack) {
  Engine::GameObject* go = Engine::GameObject::Create("Group");
  auto* rt = go->AddComponent<Engine::RectTransform>();
  rt->SetParent(stack.transform(), false);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  return go;
}

}  // namespace

std::shared_ptr<UIGroup> UIGroup::Create(UIStack& stack, const std::vector<TemplatePtr>& templates) {
  auto group = std::make_shared<UIGroup>();
  group->Stack = &stack;
  if (stack.CreateGroupObject) group->Holder = MakeHolder(stack);
  for (const TemplatePtr& t : templates) {
    UIItem item;
    item.Template = t;
    Engine::GameObject* go = stack.Spawn(t);
    item.Instance = go;
    // A template that yields no instance still gets an item, so Items[i] always belongs to
    // templates[i].
    if (go) {
      if (group->Holder) go->transform()->SetParent(group->Holder->transform(), true);
      if (stack.CreateCanvasPerObject) {
        item.InstanceCanvas = go->GetOrAddComponent<Engine::Canvas>();
        go->GetOrAddComponent<Engine::GraphicRaycaster>();
      }
      for (IUIStackBehaviour* b : go->GetComponents<IUIStackBehaviour>()) item.UiStackBehaviours.emplace_back(b);
    }
    group->Items.push_back(std::move(item));
  }
  stack.OnUIGroupCreated(*group);
  return group;
}

void UIGroup::Spawn() {
  UIStack* stack = Stack.get();
  if (!stack) return;
  for (UIItem& item : Items) {
    Engine::GameObject* go = stack->Spawn(item.Template);
    item.Instance = go;
    if (go && Holder) go->transform()->SetParent(Holder->transform(), true);
  }
}

}  // namespace ZyUI
