#pragma once
// The records the event system hands to handlers. Each pointer (the mouse buttons, each
// finger) has one PointerEventData that lives from press to release; every handler of a
// dispatch sees that same mutable record, in component order, so a handler may change it for
// the ones after it (the board's drag guard resets `position` for its scroll view).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class EventSystem;
class GraphicRaycaster;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  virtual ~BaseEventData() = default;

  EventSystem* eventSystem() const { return eventSystem_.get(); }
  GameObject* selectedObject() const;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  Ref<EventSystem> eventSystem_;
  bool used_ = false;
};

// One hit of a raycast.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0;
  int index = 0;         // position among the hits of one raycast, topmost 0
  int depth = 0;         // drawing position inside its canvas
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector2 screenPosition;
  bool isValid() const { return gameObject && module; }
  void Clear() { *this = RaycastResult(); }
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  int pointerId = -1;  // mouse -1 left, -2 right, -3 middle; a finger's id
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  float clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;

  Ref<GameObject> pointerEnter;     // the object under the pointer that heard enter
  Ref<GameObject> pointerPress;     // the object that heard down (or will hear click)
  Ref<GameObject> lastPress;
  Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
  Ref<GameObject> pointerDrag;      // the drag handler found at the press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace Engine
