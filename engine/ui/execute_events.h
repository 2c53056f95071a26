#pragma once
// ExecuteEvents: delivers one event to the handlers on an object.
//   PointerEventData data(EventSystem::current());
//   ExecuteEvents::Execute(go, data, ExecuteEvents::pointerClickHandler);   // a synthetic click
//   GameObject* at = ExecuteEvents::ExecuteHierarchy(hit, data, ExecuteEvents::pointerDownHandler);
// Execute calls every active, enabled component of `target` that implements the handler, in
// component order, each in a guard, and tells whether there was one. ExecuteHierarchy does
// that on the nearest object up the tree (from `root`) that has a handler and returns it.
// Inactive objects receive nothing.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/ui/event_handlers.h"

namespace Engine::ExecuteEvents {

// Behaviours hear events only while active and enabled.
inline bool ShouldSendTo(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

template <class Handler>
std::vector<Ref<Handler>> GetHandlers(GameObject* target) {
  std::vector<Ref<Handler>> out;
  if (!target || !target->alive() || !target->activeInHierarchy()) return out;
  for (Component* c : target->GetAllComponents())
    if (auto* h = dynamic_cast<Handler*>(c); h && c->alive() && ShouldSendTo(c)) out.emplace_back(h);
  return out;
}

template <class Handler>
bool CanHandleEvent(GameObject* go) {
  return !GetHandlers<Handler>(go).empty();
}

template <class Handler, class Data>
bool Execute(GameObject* target, std::type_identity_t<Data>& data, void (Handler::*fn)(Data&)) {
  auto handlers = GetHandlers<Handler>(target);
  for (auto& h : handlers)
    if (Handler* p = h.get()) Guard("event handler on " + target->name(), [&] { (p->*fn)(data); });
  return !handlers.empty();
}

template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
    if (CanHandleEvent<Handler>(t->gameObject())) return t->gameObject();
  return nullptr;
}

template <class Handler, class Data>
GameObject* ExecuteHierarchy(GameObject* root, std::type_identity_t<Data>& data, void (Handler::*fn)(Data&)) {
  GameObject* target = GetEventHandler<Handler>(root);
  if (target) Execute(target, data, fn);
  return target;
}

inline constexpr auto pointerEnterHandler = &IPointerEnterHandler::OnPointerEnter;
inline constexpr auto pointerExitHandler = &IPointerExitHandler::OnPointerExit;
inline constexpr auto pointerDownHandler = &IPointerDownHandler::OnPointerDown;
inline constexpr auto pointerUpHandler = &IPointerUpHandler::OnPointerUp;
inline constexpr auto pointerClickHandler = &IPointerClickHandler::OnPointerClick;
inline constexpr auto initializePotentialDrag = &IInitializePotentialDragHandler::OnInitializePotentialDrag;
inline constexpr auto beginDragHandler = &IBeginDragHandler::OnBeginDrag;
inline constexpr auto dragHandler = &IDragHandler::OnDrag;
inline constexpr auto endDragHandler = &IEndDragHandler::OnEndDrag;
inline constexpr auto scrollHandler = &IScrollHandler::OnScroll;
inline constexpr auto selectHandler = &ISelectHandler::OnSelect;
inline constexpr auto deselectHandler = &IDeselectHandler::OnDeselect;
inline constexpr auto updateSelectedHandler = &IUpdateSelectedHandler::OnUpdateSelected;

}  // namespace Engine::ExecuteEvents
