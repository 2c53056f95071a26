/*
 * Raises the tip event even when there is no menu to overlay, so its listeners hear every Show.
 */
#include "game/dialogs/dialog_tip.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogTip, "DialogTip", ZyUI::UIBehaviour) {}

void DialogTip::Show() {
  Engine::Debug::Log("GameClient.ClientEvent " + std::to_string(OnTipShow.ID));
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/DialogTip"});
  OnTipShow.Trigger({});
}
