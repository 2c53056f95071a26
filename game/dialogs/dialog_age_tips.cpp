/*
 * Opens the age notice above a panel on the menu stack and closes it through an event. The close
 * button hands over a stored action that unwinds the stack to the difficulty menu, however many
 * levels lie above it.
 */
#include "game/dialogs/dialog_age_tips.h"

#include "engine/core/registry.h"
#include "game/shell/main_game_board.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogAgeTips, "DialogAgeTips", ZyUI::UIBehaviour) {
  t.Method("OnClickCloseBtn", &DialogAgeTips::OnClickCloseBtn);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(9, DialogAgeTips::ReverseUIEvent);

}  // namespace

void DialogAgeTips::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Panel", "UI/DialogAgeTips"});
}

void DialogAgeTips::BackToMenu() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->BackTo(MainGameBoard::Group, true);
}

void DialogAgeTips::OnClickCloseBtn() {
  ReverseUIEvent.Invoke(closeToMenu_);
}
