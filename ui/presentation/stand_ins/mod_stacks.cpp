/*
 * Registers the two page stacks under the names templates use.
 */
#include "ui/presentation/stand_ins/mod_stacks.h"

#include "engine/core/registry.h"

ENGINE_REGISTER(ModMenu, "ModMenu", ZyUI::UIMod<>) {}
ENGINE_REGISTER(ModTip, "ModTip", ZyUI::UIMod<>) {}
