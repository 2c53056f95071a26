/*
 * Turns clicks on single stars into a rating that fills from star 0 up. A click flips the star's
 * own flag and hands its number to the controller, which fills in below the highest selected star
 * and clears those above the clicked one; Stars() logs the rating from the flags.
 */
#include "game/dialogs/ui_stars_controller.h"

#include <charconv>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

ENGINE_REGISTER(UIStarsController, "UIStarsController", Engine::Behaviour) {
  t.Field("UiImageMasks", &UIStarsController::UiImageMasks);
  t.Method("Stars", &UIStarsController::Stars);
}

ENGINE_REGISTER(UIImageMask, "UIImageMask", Engine::Behaviour) {
  t.Field("UiStarsController", &UIImageMask::UiStarsController);
  t.Field("activeImage", &UIImageMask::activeImage);
  t.Field("isSelected", &UIImageMask::isSelected);
  t.Method("OnClick", &UIImageMask::OnClick);
}

// Null for an index out of range or an unset entry, so callers may loop up to Count over a shorter
// list.
UIImageMask* UIStarsController::Star(int k) const {
  return k >= 0 && k < static_cast<int>(UiImageMasks.size()) ? UiImageMasks[k].get() : nullptr;
}

// With stars 0 to 3 selected, a click on 1 has just cleared its flag: star 3 selects 0 to 3 again,
// which brings 1 back, then 2 and up are cleared.
void UIStarsController::OnClickStars(int n) {
  for (int k = Count - 1; k >= 0; --k)
    if (UIImageMask* star = Star(k); star && star->isSelected) SelectOtherStars(k);
  CloseOtherStars(n + 1);
}

void UIStarsController::SelectOtherStars(int n) {
  for (int k = n; k >= 0; --k)
    if (UIImageMask* star = Star(k)) star->SetSelected(true);
}

void UIStarsController::CloseOtherStars(int n) {
  if (n > Count - 1) return;
  for (int k = n; k < Count; ++k)
    if (UIImageMask* star = Star(k)) star->SetSelected(false);
}

void UIStarsController::Stars() {
  for (int k = Count - 1; k >= 0; --k) {
    UIImageMask* star = Star(k);
    if (!star || !star->isSelected) continue;
    Engine::Debug::Log("click:" + std::to_string(k));
    SelectOtherStars(k);
    if (k < Count - 1) CloseOtherStars(k + 1);
    return;
  }
  Engine::Debug::Log("click:0");
  CloseOtherStars(0);
}

void UIImageMask::SetSelected(bool selected) {
  if (activeImage) activeImage->SetActive(selected);
  isSelected = selected;
}

void UIImageMask::OnClick() {
  // Only the flag changes here, not the image. Clicking the highest selected star again leaves its
  // image on while Stars() no longer counts it.
  isSelected = !isSelected;
  const std::string& name = gameObject()->name();
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name must be a number: "3a" stops after the 3 and is refused.
  if (ec != std::errc() || end != name.data() + name.size()) {
    Engine::Debug::LogError("UIImageMask: a star must be named by its number, not \"" + name + "\"");
    return;
  }
  if (UiStarsController) UiStarsController->OnClickStars(n);
}
