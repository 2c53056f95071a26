// The two exclusive tool buttons.
#include "engine/core/registry.h"
#include "game/screens/ui_button_shovel.h"
#include "game/screens/ui_button_sign.h"

ENGINE_REGISTER(UIButton_Shovel, "UIButton_Shovel", Engine::Behaviour) {
  t.Field("selected", &UIButton_Shovel::selected);
  t.Field("ButtonSign", &UIButton_Shovel::ButtonSign);
  t.Field("bottom", &UIButton_Shovel::bottom);
  t.Method("OnClick", &UIButton_Shovel::OnClick);
  t.Method("SetActiveTure", &UIButton_Shovel::SetActiveTure);
  t.Method("SetActiveFalse", &UIButton_Shovel::SetActiveFalse);
}

ENGINE_REGISTER(UIButton_Sign, "UIButton_Sign", Engine::Behaviour) {
  t.Field("selected", &UIButton_Sign::selected);
  t.Field("ButtonShovel", &UIButton_Sign::ButtonShovel);
  t.Field("bottom", &UIButton_Sign::bottom);
  t.Method("OnClick", &UIButton_Sign::OnClick);
  t.Method("SetActiveTure", &UIButton_Sign::SetActiveTure);
  t.Method("SetActiveFalse", &UIButton_Sign::SetActiveFalse);
}

namespace {

// Selects `self` over `other` when `other` holds the selection; nothing otherwise.
template <class Self, class Other>
void SelectOver(Self& self, Other* other) {
  // A click needs the other tool to hold the selection; with the other missing, or with neither
  // selected, it changes nothing. If exactly one tool was selected before the click, exactly one
  // is selected after it.
  if (self.selected || !other || !other->selected) return;
  // The highlights switch along with the flags: a click on the sign lights its own bottom, hides
  // the shovel's and moves the selection across in one call.
  self.SetActiveTure();
  other->SetActiveFalse();
  self.selected = true;
  other->selected = false;
}

template <class B>
void ShowBottom(B& b, bool on) {
  // A tool without a highlight object can still be selected; only the display step is skipped.
  if (b.bottom) b.bottom->SetActive(on);
}

}  // namespace

void UIButton_Shovel::OnClick() { SelectOver(*this, ButtonSign.get()); }
void UIButton_Shovel::SetActiveTure() { ShowBottom(*this, true); }
void UIButton_Shovel::SetActiveFalse() { ShowBottom(*this, false); }

void UIButton_Sign::OnClick() { SelectOver(*this, ButtonShovel.get()); }
void UIButton_Sign::SetActiveTure() { ShowBottom(*this, true); }
void UIButton_Sign::SetActiveFalse() { ShowBottom(*this, false); }
