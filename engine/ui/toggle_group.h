#pragma once
// ToggleGroup: at most one of its toggles is on. Without `allowSwitchOff` one always is: the
// first registered toggle is turned on when the group starts with none on, and the on toggle
// cannot be turned off by clicking it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 protected:
  void Start() override;

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* on, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
