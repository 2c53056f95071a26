/*
 * Applies a tap on a sound or vibration switch and keeps the model's flag, the stored preference
 * and the visible half of the pair in step. The four OnClick methods differ only in the Step they
 * pass to Switch(), which does the work. Switch() judges by the flag in the model, not by the
 * store, so ShowStoredSettings() has to load the flags before a tap can be weighed against the
 * saved setting.
 */
#include "game/dialogs/setting_switch.h"

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/rules/mod_cell.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(SettingSwitch, "SettingSwitch", ZyUI::UIBehaviour) {
  t.Field("toggleOff", &SettingSwitch::toggleOff);
  t.Field("toggleOn", &SettingSwitch::toggleOn);
  // This names the pure virtual, so a call through it runs the override of the component at hand;
  // the four types below add no fields or methods of their own.
  t.Method("OnClick", &SettingSwitch::OnClick);
}
ENGINE_REGISTER(Toggle_off, "Toggle_off", SettingSwitch) {}
ENGINE_REGISTER(UIToggle_on, "UIToggle_on", SettingSwitch) {}
ENGINE_REGISTER(UIToggleOffVibrator, "UIToggleOffVibrator", SettingSwitch) {}
ENGINE_REGISTER(UIToggleOnVibrator, "UIToggleOnVibrator", SettingSwitch) {}

using ZyPlugin::Security::PlayerPrefsAES;

namespace {

ModCell* Model() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Cell : nullptr;
}

void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void SettingSwitch::ShowPair(const Engine::Ref<Engine::GameObject>& off, const Engine::Ref<Engine::GameObject>& on,
                             bool value) {
  SetShown(on, value);
  SetShown(off, !value);
}

void SettingSwitch::ShowStoredSettings(const Engine::Ref<Engine::GameObject>& offVibrator,
                                       const Engine::Ref<Engine::GameObject>& onVibrator,
                                       const Engine::Ref<Engine::GameObject>& offSound,
                                       const Engine::Ref<Engine::GameObject>& onSound) {
  bool vibrator = PlayerPrefsAES::GetBool("Vibrator", false);
  bool sound = PlayerPrefsAES::GetBool("Sound", false);
  // Without a model the pairs still show what is stored.
  if (ModCell* model = Model()) {
    model->IsVibrator = vibrator;
    model->IsSound = sound;
  }
  ShowPair(offVibrator, onVibrator, vibrator);
  ShowPair(offSound, onSound, sound);
}

void SettingSwitch::Switch(const Step& s) {
  ModCell* model = Model();
  // A tap on Toggle_off while sound is already on finds true equal to true, so nothing is logged,
  // reported or stored. The same holds without a model, and in both cases the pair is still
  // redrawn.
  if (model && model->*s.flag != s.value) {
    model->*s.flag = s.value;
    auto log = [&] {
      if (s.logLine) Engine::Debug::Log(std::string(s.logLine) + (s.value ? "True" : "False"));
    };
    // The two checks around the event print the line once, on the side of the event that the step
    // asks for.
    if (!s.logAfterEvent) log();
    const GameClient::StatEvent& e = s.value ? GameClient::StatEvent::Setting_Function_Open
                                             : GameClient::StatEvent::Setting_Function_Close;
    e.Trigger({std::string(s.eventKey), std::string(s.eventValue)});
    if (s.logAfterEvent) log();
    PlayerPrefsAES::SetBool(s.preference, s.value);
  }
  ShowPair(toggleOff, toggleOn, s.value);
}

void Toggle_off::OnClick() {
  Switch({&ModCell::IsSound, true, "Sound", "Client.Ins.Cell.IsSound", false, "name:", "音效"});
}

void UIToggle_on::OnClick() {
  Switch({&ModCell::IsSound, false, "Sound", "Client.Ins.Cell.IsSound", false, "name:", "音效"});
}

void UIToggleOffVibrator::OnClick() {
  Switch({&ModCell::IsVibrator, true, "Vibrator", "Client.Ins.Cell.IsVibrator", true, "name:", "震动"});
}

void UIToggleOnVibrator::OnClick() {
  Switch({&ModCell::IsVibrator, false, "Vibrator", nullptr, false, "name", "震动"});
}
