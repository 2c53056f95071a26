#pragma once
// Internal to engine/ui: the pointer handling of an EventSystem, one record per pointer.
#include <map>
#include <memory>
#include <optional>

#include "engine/ui/event_data.h"

namespace Engine {

class EventSystem;

class PointerInput {
 public:
  explicit PointerInput(EventSystem& es) : es_(es) {}
  void Process();
  void Clear() { pointers_.clear(); }
  const PointerEventData* Find(int pointerId) const;

 private:
  bool ProcessTouches();
  void ProcessMouse();
  PointerEventData& Get(int id, bool& created);
  void Raycast(PointerEventData& d);
  void Press(PointerEventData& d, bool pressed, bool released, bool touch);
  void Release(PointerEventData& d, bool touch);
  void Drag(PointerEventData& d);
  void ExitAndEnter(PointerEventData& d, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* over, BaseEventData& data);
  void SendUpdateToSelected();

  EventSystem& es_;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  // Where the mouse's last raycast was made and what the scene was then: while none of it moves,
  // its hit stands, and an idle frame walks no canvas.
  struct MouseRaycast {
    Vector2 position;
    uint64_t changes = 0, fields = 0;
  };
  std::optional<MouseRaycast> lastMouseRaycast_;
};

}  // namespace Engine
