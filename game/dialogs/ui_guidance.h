#pragma once
// UIGuidance: the help's content. The first tap anywhere on it turns to page 2, the second
// closes the help (Back(true)); buttons inside it may call OnClick (page 2) and OnClose.
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class GameObject;
}

class UIGuidance : public ZyUI::UIBehaviour, public Engine::IPointerClickHandler {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  // Never raised: the help closes itself.
  static inline UI::ReverseUIEvent ReverseUIEvent;

  // The page markers and the pages.
  Engine::Ref<Engine::GameObject> toggleFirst;
  Engine::Ref<Engine::GameObject> toggleSecond;
  Engine::Ref<Engine::GameObject> uIGuidance1;
  Engine::Ref<Engine::GameObject> uIGuidance2;
  int clickCount = 0;

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  // Shows page 2.
  void OnClick();
  void OnClose();
};
