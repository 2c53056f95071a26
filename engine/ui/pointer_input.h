#pragma once
// Internal to engine/ui: the pointer handling of an EventSystem, one record per pointer.
#include <map>
#include <memory>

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
};

}  // namespace Engine
