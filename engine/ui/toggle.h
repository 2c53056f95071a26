#pragma once
// Toggle: a switch flipped by a click (or a synthetic click) while interactable. `graphic`
// (the checkmark) shows while it is on. In a ToggleGroup, turning one on turns the others off.
//   toggle->onValueChanged.AddListener([](bool on) { ... });
//   toggle->SetIsOn(true);                    // raises onValueChanged when the value changes
//   toggle->SetIsOnWithoutNotify(false);
// A template's "isOn" sets the value without raising anything.
#include "engine/core/persistent_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  PersistentEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Ref<ToggleGroup> group() const { return group_; }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine
