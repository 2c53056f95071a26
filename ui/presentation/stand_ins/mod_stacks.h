#pragma once
// For this layer's tests: stand-ins for the start scene's two page stacks, ModMenu (menus and
// dialogs) and ModTip (tips, above it), under the names the templates give them. Like the menu
// shell's own stacks, they offer themselves as ZyUI::UIMod<>::MenuStack() and TipStack().
#include "ui/stack/ui_mod.h"

class ModMenu : public ZyUI::UIMod<ModMenu> {
 protected:
  void Awake() override {
    UIMod<ModMenu>::Awake();
    OfferAsMenuStack();
  }
};

class ModTip : public ZyUI::UIMod<ModTip> {
 protected:
  void Awake() override {
    UIMod<ModTip>::Awake();
    OfferAsTipStack();
  }
};
