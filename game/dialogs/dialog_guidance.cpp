/*
 * Opens the help template on the menu stack, and does nothing without a ModMenu.
 */
#include "game/dialogs/dialog_guidance.h"

#include "engine/core/registry.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogGuidance, "DialogGuidance", Engine::Behaviour) {}

void DialogGuidance::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Dialog_guidance"});
}
