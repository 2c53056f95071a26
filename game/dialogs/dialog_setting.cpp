/*
 * Shows the stored sound and vibration choices as two pairs of on and off objects, read afresh
 * each time the dialog is enabled. Closing sends a stored action with the close request; it steps
 * back one level, so whatever lay below the dialog comes back.
 */
#include "game/dialogs/dialog_setting.h"

#include "engine/core/registry.h"
#include "game/dialogs/setting_switch.h"
#include "game/screens/ui_time.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogSetting, "DialogSetting", Engine::Behaviour) {
  t.Field("toggleOffVibrator", &DialogSetting::toggleOffVibrator);
  t.Field("toggleOnVibrator", &DialogSetting::toggleOnVibrator);
  t.Field("toggleOffSound", &DialogSetting::toggleOffSound);
  t.Field("toggleOnSound", &DialogSetting::toggleOnSound);
  t.Method("OnClose", &DialogSetting::OnClose);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(5, DialogSetting::ReverseUIEvent);

}  // namespace

void DialogSetting::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Panel", "UI/Dialog_setting"});
}

void DialogSetting::BackOne() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Back(true);
}

void DialogSetting::OnEnable() {
  SettingSwitch::ShowStoredSettings(toggleOffVibrator, toggleOnVibrator, toggleOffSound, toggleOnSound);
}

void DialogSetting::OnClose() {
  // A clock that is already running is not told to start again. The event goes out before the
  // close request, while the dialog is still open.
  if (!UITime::isStartCoroutine) OnContinueGameTimeEvent.Invoke();
  ReverseUIEvent.Invoke(closeBack_);
}
