/*
 * Keeps the list of enabled event systems, runs pointer input for the first of them each frame and
 * tracks the selected object. PointerInput does the work on presses and moves; selection changes
 * go through SetSelectedGameObject, which tells the old object and then the new one.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_input.h"

namespace Engine {
namespace {

std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> list;
  return list;
}

}  // namespace

ENGINE_REGISTER(EventSystem, "EventSystem", Behaviour) {
  t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

GameObject* BaseEventData::selectedObject() const {
  EventSystem* es = eventSystem_.get();
  return es ? es->currentSelectedGameObject() : nullptr;
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
  auto& list = EnabledSystems();
  // Drops destroyed systems first, so the front of the list is alive.
  std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
  return list.empty() ? nullptr : list.front().get();
}

void EventSystem::OnEnable() {
  EnabledSystems().emplace_back(this);
  if (!input_) input_ = std::make_unique<PointerInput>(*this);
  // Input is kept across disabling, so it is cleared on each enabling.
  input_->Clear();
}

void EventSystem::OnDisable() {
  std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

void EventSystem::Update() {
  // With two systems enabled, the second stays idle and input is not handled twice.
  if (current() == this && input_) input_->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  BaseEventData data(this);
  SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
  // A select or deselect handler that calls back in here is ignored, which stops recursion.
  if (selecting_ || selected_.get() == go) return;
  selecting_ = true;
  ExecuteEvents::Execute(selected_.get(), data, ExecuteEvents::deselectHandler);
  // Set between the two calls: deselect handlers still see the old selection, select handlers the
  // new one.
  selected_ = go;
  ExecuteEvents::Execute(go, data, ExecuteEvents::selectHandler);
  selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  Detail::RaycastCanvases(eventData.position, nullptr, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = input_ ? input_->Find(pointerId) : nullptr;
  return d && d->pointerEnter;
}

}  // namespace Engine
