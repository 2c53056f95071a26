#pragma once
// A UI test world with the focus manager switched on, screens with a FocusRoot and boxes with
// focus items on them. Positions are canvas units from the screen's centre.
#include <string>

#include "engine/ui/ui_test_support.h"
#include "focus/focus_input_listener.h"
#include "focus/focus_item.h"
#include "focus/focus_items.h"
#include "focus/focus_manager.h"

namespace ZyPlugin::Focus {

class FocusTest : public Engine::UITest {
 public:
  explicit FocusTest(bool enable = true) {
    if (enable) FocusManager::Ins()->SetEnable(true);
    world.Step(10);  // past the OK debounce that starts with the run
  }

  FocusManager* manager() const { return FocusManager::Ins(); }

  // A full-canvas screen with a FocusRoot.
  FocusRoot* Screen(const std::string& name, int priority = 0, int layer = 0) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetParent(root(), false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* r = go->AddComponent<FocusRoot>();
    r->PriorityLevel = priority;
    r->RootLayer = layer;
    return r;
  }

  template <class T = FocusItem>
  T* Item(const std::string& name, Engine::Component* parent, Engine::Vector2 pos, Engine::Vector2 size = {20, 20}) {
    Engine::GameObject* go = Box(name, parent->transform(), pos, size);
    Probe(go);
    return go->AddComponent<T>();
  }

  // Two frames of registration, one for the request, and the end-of-frame choice.
  void Settle() { world.Step(4); }

  std::string Current() const {
    FocusItem* i = FocusManager::Ins()->CurrentFocusItem.get();
    return i ? i->name() : "none";
  }

  void Press(Engine::KeyCode key, int hold = 1) {
    Engine::InputScript().Key(0, key, hold).Play();
    world.Step(hold + 2);
  }
};

}  // namespace ZyPlugin::Focus
