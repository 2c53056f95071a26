#pragma once
// For this layer's tests: stand-ins for the menu shell's two page stacks of the scene "Menu",
// ModMenu (menus and dialogs) and ModTip (tips, above it). The program links the shell's own
// classes (game/shell) under the same registered names; code of this layer only declares them
// and reaches them as ZyUI::UIMod<ModMenu>::Stack().
#include "ui/stack/ui_mod.h"

class ModMenu : public ZyUI::UIMod<ModMenu> {};

class ModTip : public ZyUI::UIMod<ModTip> {};
