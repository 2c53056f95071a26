/*
 * Keeps the list of enabled toggles and enforces the one-on rule together with Toggle::Set, which
 * calls NotifyToggleOn when a toggle comes on. The list holds weak entries that may have gone
 * null, so the methods skip or erase those.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/ui/toggle.h"

namespace Engine {

ENGINE_REGISTER(ToggleGroup, "ToggleGroup", Behaviour) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::Register(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, since Toggle::Set would otherwise turn the last toggle back on.
  allowSwitchOff = true;
  auto toggles = toggles_;
  for (const Ref<Toggle>& t : toggles)
    if (t) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Works on a copy because listeners run inside Set and may register or unregister toggles, which
  // would invalidate the iteration.
  auto toggles = toggles_;
  for (const Ref<Toggle>& t : toggles)
    if (t && t.get() != on) t->Set(false, notify);
}

void ToggleGroup::Start() {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  auto on = ActiveToggles();
  // Several may have been set on before the start; the earliest registered stays on.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace Engine
