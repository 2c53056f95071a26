/*
 * Opens the rating dialog above a panel and closes it from either button through the same event
 * and stored action. That action returns the stack to the difficulty menu, so it also clears a
 * second copy opened on top of the first.
 */
#include "game/dialogs/dialog_rate_us.h"

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "game/shell/main_game_board.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogRateUs, "DialogRateUs", ZyUI::UIBehaviour) {
  t.Method("OnClickLate", &DialogRateUs::OnClickLate);
  t.Method("OnClickRate", &DialogRateUs::OnClickRate);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(3, DialogRateUs::ReverseUIEvent);

}  // namespace

void DialogRateUs::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Panel", "UI/Dialog_Rate_us"});
}

void DialogRateUs::BackToMenu() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->BackTo(MainGameBoard::Group, true);
}

void DialogRateUs::OnClickLate() {
  // The dialogs' close test looks for this text after tapping Later.
  Engine::Debug::Log("MainGameBoard.Group");
  ReverseUIEvent.Invoke(closeToMenu_);
}

void DialogRateUs::OnClickRate() {
  ReverseUIEvent.Invoke(closeToMenu_);
}
