/*
 * Fits panels to the game area or the safe area of ScreenFit. Enabled panels list themselves in
 * Active; PlaceAll walks that list by depth, while OnEnable and a change of dimensions place a
 * single panel. Place builds the target rectangle in the game area's space, then converts its
 * centre to the parent's space and its size to the panel's own.
 */
#include "ui/presentation/full_screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/ui/rect_transform.h"
#include "ui/presentation/screen_fit.h"

ENGINE_REGISTER(UI::FullScreen, "FullScreen", Engine::Behaviour) {
  t.Field("ExtendToTop", &UI::FullScreen::ExtendToTop);
  t.Field("ExtendToBottom", &UI::FullScreen::ExtendToBottom);
  t.Field("ExtendToLeft", &UI::FullScreen::ExtendToLeft);
  t.Field("ExtendToRight", &UI::FullScreen::ExtendToRight);
}

namespace UI {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Held in a function so that the list exists by the time the first panel is enabled, whatever the
// order of static initialisation.
std::vector<Engine::Ref<FullScreen>>& Active() {
  static std::vector<Engine::Ref<FullScreen>> active;
  return active;
}

int Depth(const Engine::Transform* t) {
  int d = 0;
  for (; t->parent(); t = t->parent()) ++d;
  return d;
}

}  // namespace

// Works on a sorted copy, so panels that enable or disable during placement cannot upset the loop;
// that is also why each one is checked again just before Place.
void FullScreen::PlaceAll() {
  // A parent moved after its child was placed would carry the child off the game area.
  std::vector<std::pair<int, Engine::Ref<FullScreen>>> order;
  for (const auto& f : Active())
    if (f) order.emplace_back(Depth(f->transform()), f);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, f] : order)
    if (f && f->isActiveAndEnabled()) f->Place();
}

void FullScreen::OnEnable() {
  Active().emplace_back(this);
  Place();
}

void FullScreen::OnDisable() {
  // Entries whose panel is already gone are dropped in the same pass.
  std::erase_if(Active(), [this](const Engine::Ref<FullScreen>& f) { return !f || f.get() == this; });
}

void FullScreen::OnRectTransformDimensionsChange() { Place(); }

void FullScreen::Place() {
  ScreenFit* fit = ScreenFit::Ins();
  auto* panel = dynamic_cast<RectTransform*>(transform());
  // Without a fit, a game area or a parent there is nothing to measure against, and the panel
  // keeps its place.
  if (!fit || !fit->GameArea || !panel || !panel->parent()) return;
  RectTransform& game = *fit->GameArea;
  Rect rect = game.rect();
  if (RectTransform* safe = fit->SafeArea.get()) {
    // The safe area's scale is multiplied in by hand because rect() gives its unscaled size.
    const Vector3 scale = safe->localScale();
    const Vector2 size{safe->rect().width * scale.x, safe->rect().height * scale.y};
    const Vector2 centre = safe->anchoredPosition();
    const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
    const float bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
    // Each side is chosen on its own. With a game area of x -270..270, y -480..480 and a safe area
    // 500 x 900 centred at (0, -20), the safe top is 430; with only ExtendToTop false the result
    // is 540 x 910, centred at (0, -25).
    float x0 = ExtendToLeft ? rect.xMin() : left, x1 = ExtendToRight ? rect.xMax() : right;
    float y0 = ExtendToBottom ? rect.yMin() : bottom, y1 = ExtendToTop ? rect.yMax() : top;
    rect = {x0, y0, x1 - x0, y1 - y0};
  }
  const Vector2 c = rect.center();
  // World space is the common ground here, since the panel may hang on a different canvas from the
  // game area.
  const Vector3 world = game.TransformPoint({c.x, c.y, 0});
  const Vector3 local = panel->parent()->InverseTransformPoint(world);
  panel->SetAnchoredPosition({local.x, local.y});
  const Vector3 worldSize = game.TransformVector({rect.width, rect.height, 0});
  // Going through the panel's own space cancels its scale: at half the game area's scale, a width
  // of 540 becomes 1080.
  const Vector3 own = panel->InverseTransformVector(worldSize);
  panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, own.x);
  panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, own.y);
}

}  // namespace UI
