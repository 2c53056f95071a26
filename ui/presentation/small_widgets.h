#pragma once
// Three template components that need no code of the app:
//   UI::TabBtn         sibling toggles as exclusive tabs: shows its nodes and contents while on,
//                      reports (active, customArg) through onActiveChange
//   UI::SettingToggle  shows onNode while its toggle is on and offNode while it is off
//   UI::ShowByFunc     once, on creation, shows or hides its targets by a registered bool method
//                      of InvokeTarget named FuncName (only registered methods can be named)
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/persistent_event.h"
#include "engine/core/ref.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine

namespace UI {

using TabBtnEvent = Engine::PersistentEvent<bool, std::string>;

class TabBtn : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> activeNode;
  Engine::Ref<Engine::GameObject> disactiveNode;
  std::vector<Engine::Ref<Engine::GameObject>> contents;
  TabBtnEvent onActiveChange;
  std::string customArg;
  bool isActived = false;

  // Bound to the toggle's value changes in the template.
  void OnToggleOn(bool active);
  // true turns the toggle on (which calls OnToggleOn through it); false does nothing.
  void SetActive(bool active);
  void HandleData(bool active);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Toggle> _toggle;
};

class SettingToggle : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> onNode;
  Engine::Ref<Engine::GameObject> offNode;

  void Refresh();
  void OnValueChange(bool value);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Toggle> _toggle;
};

class ShowByFunc : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Component> InvokeTarget;
  std::string FuncName;
  bool Show = true;
  std::vector<Engine::Ref<Engine::GameObject>> Targets;

 protected:
  void Awake() override;
};

}  // namespace UI
