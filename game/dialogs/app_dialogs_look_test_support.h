#pragma once
// For the looks of the app dialogs: each dialog opened over the difficulty menu and put away.
#include "game/dialogs/app_dialogs_test_support.h"
#include "game/dialogs/dialog_age_tips.h"
#include "game/dialogs/dialog_guidance.h"
#include "game/dialogs/dialog_quit.h"
#include "game/dialogs/dialog_rate_us.h"
#include "game/dialogs/dialog_setting.h"
#include "game/dialogs/dialog_setting_main.h"
#include "game/dialogs/dialog_tip.h"
#include "game/dialogs/test_dialog.h"

namespace AppDialogsTesting {

struct Dialog {
  const char* name;  // the template's root
  void (*show)();
};
inline const Dialog kDialogs[] = {
    {"Dialog_setting_main", DialogSettingMain::Show}, {"Dialog_setting", DialogSetting::Show},
    {"DialogQuit", DialogQuit::Show},                 {"DialogAgeTips", DialogAgeTips::Show},
    {"Dialog_guidance", DialogGuidance::Show},        {"Dialog_Rate_us", DialogRateUs::Show},
    {"DialogTip", DialogTip::Show},                   {"Dialog_Stop_test", DialogTest::Show},
};

class LookTest : public MenuTest {
 protected:
  // The dialog's instance on the top group, opened in `lang`.
  Engine::GameObject* Open(const Dialog& d) {
    d.show();
    world.Step();
    return Top(d.name);
  }
  void Close() {
    Menu()->BackTo(MainGameBoard::Group, true);
    world.Step();
  }
};

}  // namespace AppDialogsTesting
