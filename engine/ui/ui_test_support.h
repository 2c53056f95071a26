#pragma once
// For tests of UI code: a world with an event system and a 720 x 1280 root canvas, boxes on
// it, and a probe that records the pointer events it hears.
//   class MyTest : public Engine::UITest {};
//   TEST_F(MyTest, Taps) {
//     auto* probe = Probe(Box("Cell", root(), {0, 0}, {100, 100}));
//     Engine::InputScript().Tap(0, Centre(probe)).Play();
//     world.Step(3);
//     EXPECT_EQ(log, (Log{"Cell down", "Cell up", "Cell click", "Cell exit"}));
//   }
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "engine/ui/ui.h"

namespace Engine {

using Log = std::vector<std::string>;

// Writes "<object> <event>" for every pointer event it hears.
class EventProbe : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
 public:
  Log* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }

 protected:
  void Write(const char* what) {
    if (log) log->push_back(name() + " " + what);
  }
};

// The same for the drag events.
class DragProbe : public EventProbe,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Write("init-drag"); }
  void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
  void OnDrag(PointerEventData&) override { Write("drag"); }
  void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
};

class UITest : public ::testing::Test {
 public:
  UITest() : world(0.01f) {
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) {
      rt->SetParent(parent, false);
      rt->SetAnchorMin({0, 0});
      rt->SetAnchorMax({1, 1});
      rt->SetSizeDelta({0, 0});
    }
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->overrideSorting = parent != nullptr;
    go->AddComponent<GraphicRaycaster>();
    return c;
  }

  Transform* root() const { return canvas->transform(); }

  // A box of `size` whose centre is `pos` from its parent's centre, with an Image.
  static GameObject* Box(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    go->AddComponent<Image>();
    return go;
  }

  template <class P = EventProbe>
  P* Probe(GameObject* go) {
    auto* p = go->AddComponent<P>();
    p->log = &log;
    return p;
  }

  // The screen point at the centre of an object's rect.
  static Vector2 Centre(Component* c) {
    Vector3 corners[4];
    dynamic_cast<RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  static Vector2 Centre(GameObject* go) { return Centre(go->transform()); }

  TestWorld world;
  EventSystem* eventSystem = nullptr;
  Canvas* canvas = nullptr;
  Log log;
};

}  // namespace Engine
