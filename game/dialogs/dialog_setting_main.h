#pragma once
// DialogSettingMain: the settings dialog over the difficulty menu or a board: the language
// dropdown, the sound and vibration switches (setting_switch.h), and the licence, privacy and
// feedback pages. Choosing another language switches the whole app to it
// (ModMenu::ChangeLanguage), so the open dialog and the screens below are texted anew.
//   DialogSettingMain::Show();
// Its close button raises the close request (Back(true)); the board's clock is not restarted:
// it starts again at the next touch on a cell.
#include <array>
#include <string>

#include "engine/core/ref.h"
#include "foundation/localization/language_enum.h"
#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class Dropdown;
class GameObject;
}  // namespace Engine

class DialogSettingMain : public ZyUI::UIBehaviour {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  static inline UI::ReverseUIEvent ReverseUIEvent;

  // The dropdown's options, by index.
  static const std::array<ZyPlugin::Localization::LanguageEnum, 16>& Languages();

  Engine::Ref<Engine::Dropdown> dropDownItem;
  Engine::Ref<Engine::GameObject> toggleOffVibrator;
  Engine::Ref<Engine::GameObject> toggleOnVibrator;
  Engine::Ref<Engine::GameObject> toggleOffSound;
  Engine::Ref<Engine::GameObject> toggleOnSound;

  static void Show();

  // Logs the language's name and selects its option; a language without one changes nothing.
  void ShowLanguage(ZyPlugin::Localization::LanguageEnum lang);

  void OnClose();
  void OnClickUser();
  void OnClickPrivacyPolicy();
  void OnClickFeedBack();
  // The dropdown's choice: the app switches to that language when it is not the current one.
  void Change();

  // The licence and privacy pages: the account service's base address and `path`, one "/"
  // between them.
  static std::string OpenServiceURL(const std::string& path);

 protected:
  void OnEnable() override;

 private:
  UI::Action closeBack_ = [] { BackOne(); };
  static void BackOne();
};
