#pragma once
// EventSystem: turns the mouse and the fingers into pointer events on the UI, once a frame in
// its Update (keep it among a scene's first objects so screens see this frame's events).
//   GameObject::Create("EventSystem")->AddComponent<EventSystem>();
//   EventSystem::current()->SetSelectedGameObject(nullptr);
//
// What a pointer does, as players feel it:
//   press     enter (when it arrives over something new), down on the nearest down handler up
//             the tree (or the nearest click handler), initialize-potential-drag on the nearest
//             drag handler
//   move      begin-drag once it is `pixelDragThreshold` pixels from the press, then drag; when
//             the drag handler is not the pressed object, the pressed object hears up now and
//             gets no click
//   release   up on the pressed object, wherever the pointer now is (even if a dialog opened
//             over it); click only when the nearest click handler under the pointer is the
//             pressed object; end-drag; a finger then hears exit, after the click
// Touches come first: the mouse is handled only in frames without touches, and the fingers that
// Control + wheel makes up are left out. A press selects the nearest selectable handler (or
// clears the selection); the selected object hears update-selected every frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace Engine {

class EventSystem : public Behaviour {
 public:
  // The first enabled event system; null when there is none.
  static EventSystem* current();

  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  bool alreadySelecting() const { return selecting_; }
  // Deselect to the old object, select to the new one; ignored while a selection is under way.
  void SetSelectedGameObject(GameObject* go);
  void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);

  // Every hit at the event's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // The pointer (-1 the mouse, else a finger's id) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  EventSystem();
  ~EventSystem() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class PointerInput;

  Ref<GameObject> selected_;
  bool selecting_ = false;
  std::unique_ptr<class PointerInput> input_;
};

}  // namespace Engine
