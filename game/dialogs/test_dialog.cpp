/*
 * Opens the test dialog's template as an overlay, or does nothing without a menu.
 */
#include "game/dialogs/test_dialog.h"

#include "engine/core/registry.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogTest, "DialogTest", ZyUI::UIBehaviour) {}

void DialogTest::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Dialog_Stop_test"});
}
