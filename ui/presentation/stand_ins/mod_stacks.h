#pragma once
// Stand-ins for the menu shell's two page stacks of the scene "Menu" until the game layer
// defines them: ModMenu, the menu and dialog stack, and ModTip, the tip stack above it. Code of
// this layer only declares them and reaches them as ZyUI::UIMod<ModMenu>::Stack(); the shell's
// own classes replace this folder under the same registered names.
#include "ui/stack/ui_mod.h"

class ModMenu : public ZyUI::UIMod<ModMenu> {};

class ModTip : public ZyUI::UIMod<ModTip> {};
