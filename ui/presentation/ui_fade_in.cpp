/*
 * Starts a 0.5 s fade from black when a page is shown or uncovered, through the shared Black
 * object and with no callback; each handler runs the base class's first.
 */
#include "ui/presentation/ui_fade_in.h"

#include "engine/core/registry.h"
#include "ui/presentation/black.h"

ENGINE_REGISTER(UI::UIFadeIn, "UIFadeIn", ZyUI::UIBehaviour) { t.Field("onlyOnResume", &UI::UIFadeIn::onlyOnResume); }

namespace UI {

void UIFadeIn::OnUIShow(const ZyUI::Args& args) {
  UIBehaviour::OnUIShow(args);
  if (!onlyOnResume) Black::FadeIn(0.5f, nullptr);
}

void UIFadeIn::OnUIResume(bool fromCover) {
  UIBehaviour::OnUIResume(fromCover);
  if (fromCover) Black::FadeIn(0.5f, nullptr);
}

}  // namespace UI
