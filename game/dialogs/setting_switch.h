#pragma once
// The sound and vibration switches of the settings dialogs. A switch is a pair of objects:
// toggleOn is shown while the setting is on, toggleOff while it is off; each object carries the
// component that its tap runs (bound to OnClick in the template):
//   Toggle_off           on the sound switch's off object: turns sound on
//   UIToggle_on          on its on object: turns sound off
//   UIToggleOffVibrator  on the vibration switch's off object: turns vibration on
//   UIToggleOnVibrator   on its on object: turns vibration off
// A switch acts only while the setting differs from what it sets: it changes the board model's
// flag, logs, reports the analytics event and stores the encrypted preference ("Sound",
// "Vibrator"). Every tap then shows the pair for the value it sets.
#include "engine/core/ref.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class GameObject;
}
class ModCell;

class SettingSwitch : public ZyUI::UIBehaviour {
 public:
  Engine::Ref<Engine::GameObject> toggleOff;
  Engine::Ref<Engine::GameObject> toggleOn;

  virtual void OnClick() = 0;

  // Reads "Vibrator" and "Sound" (false when absent) into the board model's flags and shows both
  // pairs; what the settings dialogs do when they become active.
  static void ShowStoredSettings(const Engine::Ref<Engine::GameObject>& offVibrator,
                                 const Engine::Ref<Engine::GameObject>& onVibrator,
                                 const Engine::Ref<Engine::GameObject>& offSound,
                                 const Engine::Ref<Engine::GameObject>& onSound);
  // Shows `on` and hides `off` when `value`, else the reverse.
  static void ShowPair(const Engine::Ref<Engine::GameObject>& off, const Engine::Ref<Engine::GameObject>& on,
                       bool value);

 protected:
  struct Step {
    bool ModCell::*flag;
    bool value;              // what the switch sets
    const char* preference;  // "Sound" or "Vibrator"
    const char* logLine;     // followed by True or False; null: nothing logged
    bool logAfterEvent;
    const char* eventKey;    // the analytics pair
    const char* eventValue;
  };
  void Switch(const Step& step);
};

class Toggle_off : public SettingSwitch {
 public:
  void OnClick() override;
};

class UIToggle_on : public SettingSwitch {
 public:
  void OnClick() override;
};

class UIToggleOffVibrator : public SettingSwitch {
 public:
  void OnClick() override;
};

class UIToggleOnVibrator : public SettingSwitch {
 public:
  void OnClick() override;
};
