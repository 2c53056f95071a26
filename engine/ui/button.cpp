/*
 * Turns a left click into an `onClick` call, provided the button is active, enabled and
 * interactable.
 */
#include "engine/ui/button.h"

namespace Engine {

ENGINE_REGISTER(Button, "Button", Selectable) { t.Field("onClick", &Button::onClick); }

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine
