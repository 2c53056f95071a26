/*
 * Turns touches and mouse state into pointer events on objects. Process first updates the selected
 * object, then handles touches, and turns to the mouse only when there is no real touch. Each
 * pointer keeps a record in pointers_ between passes, under its finger id or, for mouse buttons,
 * -1 to -3. The hit is found first; press, release, hover and drag then work from it and from the
 * state that earlier steps left in the record.
 */
#include "engine/ui/pointer_input.h"

#include <algorithm>

#include "engine/core/scene_changes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/drawn_fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace Engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;
constexpr int kMouseIds[3] = {-1, -2, -3};

// The press record remembers the previous press when it changes.
void SetPress(PointerEventData& d, GameObject* go) {
  if (d.pointerPress.get() == go) return;
  d.lastPress = d.pointerPress;
  d.pointerPress = go;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  // Without a shared ancestor the result is null, and the loops in ExitAndEnter then run up to the
  // root.
  for (Transform* t = a->transform(); t; t = t->parent())
    if (b->transform()->IsChildOf(t)) return t->gameObject();
  return nullptr;
}

}  // namespace

const PointerEventData* PointerInput::Find(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& PointerInput::Get(int id, bool& created) {
  // Records are held by pointer, so the reference to the left button's record stays valid while
  // the other buttons' records are added.
  auto& slot = pointers_[id];
  created = !slot;
  if (created) {
    slot = std::make_unique<PointerEventData>(&es_);
    slot->pointerId = id;
  }
  return *slot;
}

void PointerInput::Process() {
  SendUpdateToSelected();
  if (!ProcessTouches() && Input::mousePresent()) ProcessMouse();
}

void PointerInput::SendUpdateToSelected() {
  GameObject* selected = es_.currentSelectedGameObject();
  if (!selected) return;
  BaseEventData data(&es_);
  ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
}

void PointerInput::Raycast(PointerEventData& d) {
  std::vector<RaycastResult> hits;
  es_.RaycastAll(d, hits);
  if (hits.empty()) d.pointerCurrentRaycast.Clear();
  else d.pointerCurrentRaycast = hits.front();
}

bool PointerInput::ProcessTouches() {
  std::vector<Touch> touches = Input::touches();
  // Simulated touches do not count in the result either, so with nothing else present the mouse is
  // still processed.
  std::erase_if(touches, [](const Touch& t) { return t.simulated; });
  for (const Touch& t : touches) {
    bool created;
    PointerEventData& d = Get(t.fingerId, created);
    d.Reset();
    // A finger first seen in a later phase also counts as pressed, since its new record has no
    // press state yet.
    bool pressed = created || t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Must be computed before the position is overwritten: moving from (10, 10) to (14, 10) gives
    // (4, 0).
    d.delta = pressed ? Vector2() : t.position - d.position;
    d.position = t.position;
    d.button = PointerEventData::InputButton::Left;
    // With no hit, the release sends pointer up but finds no click handler, so a cancelled touch
    // never clicks.
    if (t.phase == TouchPhase::Canceled) d.pointerCurrentRaycast.Clear();
    else Raycast(d);
    Press(d, pressed, released, true);
    if (!released) {
      ExitAndEnter(d, d.pointerCurrentRaycast.gameObject.get());
      Drag(d);
    } else {
      pointers_.erase(t.fingerId);
    }
  }
  return !touches.empty();
}

void PointerInput::ProcessMouse() {
  Vector2 pos(Input::mousePosition());
  bool created;
  PointerEventData& left = Get(kMouseIds[0], created);
  left.Reset();
  // Otherwise a new record would report a jump from its default position.
  if (created) left.position = pos;
  left.delta = pos - left.position;
  left.position = pos;
  left.scrollDelta = Input::mouseScrollDelta();
  left.button = PointerEventData::InputButton::Left;
  bool buttons = false;
  for (int b = 0; b < 3; ++b) buttons = buttons || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b);
  MouseRaycast now{pos, SceneChanges::count(), FieldsPrint(FieldUse::Raycasts)};
  const auto& seen = lastMouseRaycast_;
  // A still mouse keeps its last hit while the scene's change count and the hash of raycast fields
  // stay the same. Button changes and scrolling force a new raycast.
  if (created || buttons || left.scrollDelta != Vector2() || !seen || seen->position != now.position ||
      seen->changes != now.changes || seen->fields != now.fields) {
    Raycast(left);
    lastMouseRaycast_ = now;
  }
  if (left.scrollDelta != Vector2())
    ExecuteEvents::ExecuteHierarchy(left.pointerCurrentRaycast.gameObject.get(), left, ExecuteEvents::scrollHandler);
  for (int b = 0; b < 3; ++b) {
    PointerEventData& d = Get(kMouseIds[b], created);
    if (b > 0) {
      d.Reset();
      d.position = left.position;
      d.delta = left.delta;
      d.scrollDelta = left.scrollDelta;
      d.pointerCurrentRaycast = left.pointerCurrentRaycast;
      // The left button is handled first, so this normally matches the object under the pointer
      // already, and releasing another button sends no hover events.
      d.pointerEnter = left.pointerEnter;
      d.button = static_cast<PointerEventData::InputButton>(b);
    }
    Press(d, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
    if (b == 0) ExitAndEnter(d, d.pointerCurrentRaycast.gameObject.get());
    Drag(d);
  }
}

void PointerInput::Press(PointerEventData& d, bool pressed, bool released, bool touch) {
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Runs before pointer down, so a handler that selects its object there is not undone.
    DeselectIfSelectionChanged(over, d);
    // A finger has not hovered before it lands, so enter is sent ahead of pointer down.
    if (touch && d.pointerEnter.get() != over) ExitAndEnter(d, over);
    GameObject* pressedGo = ExecuteEvents::ExecuteHierarchy(over, d, ExecuteEvents::pointerDownHandler);
    // An object that handles only clicks still has to be recorded as pressed, or Release could not
    // match it.
    if (!pressedGo) pressedGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // Must precede SetPress, which replaces lastPress. Presses on one object at 1.0, 1.2 and 1.6
    // seconds count 1, 2 and 1, as the last gap exceeds 0.3.
    bool repeat = pressedGo && pressedGo == d.lastPress.get() && now - d.clickTime < kDoubleClickTime;
    d.clickCount = repeat ? d.clickCount + 1 : 1;
    d.clickTime = now;
    SetPress(d, pressedGo);
    d.rawPointerPress = over;
    // Searched separately from the press, so a button inside a draggable list can hold the press
    // while the list gets the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (d.pointerDrag) ExecuteEvents::Execute(d.pointerDrag.get(), d, ExecuteEvents::initializePotentialDrag);
  }
  // A press and release in the same pass work because the press is recorded first.
  if (released) Release(d, touch);
}

void PointerInput::Release(PointerEventData& d, bool touch) {
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  // Execute ignores a null target, as when nothing was pressed or a drag took the press over.
  ExecuteEvents::Execute(d.pointerPress.get(), d, ExecuteEvents::pointerUpHandler);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The object released on must lead to the same click handler as the press: sliding between two
  // children of a button still clicks, sliding off it does not.
  if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute(d.pointerPress.get(), d, ExecuteEvents::pointerClickHandler);
  d.eligibleForClick = false;
  // Moves the released object into lastPress, where the next press looks for a repeat.
  SetPress(d, nullptr);
  d.rawPointerPress = nullptr;
  if (d.pointerDrag && d.dragging) ExecuteEvents::Execute(d.pointerDrag.get(), d, ExecuteEvents::endDragHandler);
  d.dragging = false;
  d.pointerDrag = nullptr;
  if (touch) {
    ExitAndEnter(d, nullptr);  // the finger has left the screen
  } else if (over != d.pointerEnter.get()) {
    // Exiting everything first makes shared ancestors receive exit and enter again too.
    ExitAndEnter(d, nullptr);
    ExitAndEnter(d, over);
  }
}

void PointerInput::Drag(PointerEventData& d) {
  if (!d.IsPointerMoving() || !d.pointerDrag) return;
  float threshold = float(es_.pixelDragThreshold);
  // Compares squares, with no root needed: at threshold 10, a move of (6, 8) gives 100 and starts
  // the drag, while (6, 7) gives 85 and does not.
  if (!d.dragging && (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold)) {
    ExecuteEvents::Execute(d.pointerDrag.get(), d, ExecuteEvents::beginDragHandler);
    d.dragging = true;
  }
  if (!d.dragging) return;
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    // The drag takes the press over: what it started on looks neither pressed nor chosen.
    ExecuteEvents::Execute(d.pointerPress.get(), d, ExecuteEvents::pointerUpHandler);
    if (d.pointerPress && d.pointerPress.get() == es_.currentSelectedGameObject()) es_.SetSelectedGameObject(nullptr, d);
    // The release ending this drag sends no click. An object that handles both press and drag
    // skips this block and can still be clicked.
    d.eligibleForClick = false;
    SetPress(d, nullptr);
    d.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(d.pointerDrag.get(), d, ExecuteEvents::dragHandler);
}

// Exit to what the pointer left, enter to what it reached, up to their common ancestor.
void PointerInput::ExitAndEnter(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.pointerEnter) {
    // Moved out first, so exit handlers see an empty hover list.
    auto hovered = std::move(d.hovered);
    d.hovered.clear();
    for (auto& h : hovered) ExecuteEvents::Execute(h.get(), d, ExecuteEvents::pointerExitHandler);
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.get() == newEnter) return;
  // Going from an icon in row A to row B of one list, the icon and row A get exit, row B gets
  // enter, and the list hears nothing.
  GameObject* common = CommonRoot(d.pointerEnter.get(), newEnter);
  if (GameObject* old = d.pointerEnter.get()) {
    for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
      GameObject* go = t->gameObject();
      ExecuteEvents::Execute(go, d, ExecuteEvents::pointerExitHandler);
      std::erase_if(d.hovered, [go](const Ref<GameObject>& h) { return h.get() == go || !h; });
    }
  }
  d.pointerEnter = newEnter;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
    ExecuteEvents::Execute(t->gameObject(), d, ExecuteEvents::pointerEnterHandler);
    // Recorded whether or not it had an enter handler; the exit sweep above works from this list.
    d.hovered.emplace_back(t->gameObject());
  }
}

void PointerInput::DeselectIfSelectionChanged(GameObject* over, BaseEventData& data) {
  // Pressing a child of the selected object keeps the selection, unless a nearer object handles
  // selection; pressing empty space clears it.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != es_.currentSelectedGameObject()) es_.SetSelectedGameObject(nullptr, data);
}

}  // namespace Engine
