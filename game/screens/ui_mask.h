#pragma once
// UIMask: the drag guard on the board's scroll area. During a pinch it puts every drag event's
// position back where the drag could begin, so the scroll view after it on the same object
// holds the board still. It must come before the ScrollRect among the object's components.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class UIMask : public Engine::Behaviour,
               public Engine::IInitializePotentialDragHandler,
               public Engine::IBeginDragHandler,
               public Engine::IDragHandler,
               public Engine::IEndDragHandler {
 public:
  Engine::Vector2 startPos;

  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 private:
  void Hold(Engine::PointerEventData& eventData) const;
};
