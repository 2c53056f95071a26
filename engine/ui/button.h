#pragma once
// Button: raises `onClick` when clicked with the left button or a finger while interactable,
// also for a synthetic click (ExecuteEvents::Execute with pointerClickHandler).
//   button->onClick.AddListener([] { ... });
//   template: {"type": "Button", "onClick": [{"target": ".", "type": "DialogQuit", "method": "OnClickQuit"}]}
#include "engine/core/persistent_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  PersistentEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
