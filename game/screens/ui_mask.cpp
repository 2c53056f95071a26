/*
 * Writes the saved position into the event data itself, which arrives by reference, so a handler
 * given the same data afterwards reads a pointer that has not left its starting point.
 */
#include "game/screens/ui_mask.h"

#include "engine/core/registry.h"
#include "game/screens/ui_scale.h"

ENGINE_REGISTER(UIMask, "UIMask", Engine::Behaviour) {}

void UIMask::OnInitializePotentialDrag(Engine::PointerEventData& eventData) { startPos = eventData.position; }
void UIMask::OnBeginDrag(Engine::PointerEventData& eventData) { Hold(eventData); }
void UIMask::OnDrag(Engine::PointerEventData& eventData) { Hold(eventData); }
void UIMask::OnEndDrag(Engine::PointerEventData& eventData) { Hold(eventData); }

void UIMask::Hold(Engine::PointerEventData& eventData) const {
  if (UIScale::IsStartScale) eventData.position = startPos;
}
