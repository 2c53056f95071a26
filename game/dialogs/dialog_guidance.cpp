#include "game/dialogs/dialog_guidance.h"

#include "engine/core/registry.h"
#include "game/shell/mod_menu.h"
#include "game/shell/shell_links.h"

ENGINE_REGISTER(DialogGuidance, "DialogGuidance", Engine::Behaviour) {}

namespace {

[[maybe_unused]] const bool kLinked = [] {
  ShellLinks::ShowGuidance = [] { DialogGuidance::Show(); };
  return true;
}();

}  // namespace

void DialogGuidance::Show() {
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Overlay({"UI/Dialog_guidance"});
}
