/*
 * Keeps a list of the enabled canvases, fits root canvases to the screen and works out the drawing
 * order. A canvas joins the list and fits itself on enabling, then fits again when the screen, its
 * parent or its scale factor changes. Nested canvases leave fitting early, so their rects stay as
 * laid out.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Engine {
namespace {

std::vector<Ref<Canvas>>& EnabledCanvases() {
  static std::vector<Ref<Canvas>> list;
  return list;
}

// Scene, then sibling indices from the root down: the order objects are listed in.
std::vector<int> OrderKey(const Canvas* c) {
  std::vector<int> key;
  for (Transform* t = c->transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
  key.push_back(c->gameObject()->scene().handle());
  // Collected from the canvas upwards, then reversed so that the scene compares first. A parent's
  // key is a prefix of its child's, as {0, 2} is of {0, 2, 1}, so the parent sorts lower.
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

ENGINE_REGISTER(Canvas, "Canvas", Behaviour) {
  t.Field("overrideSorting", &Canvas::overrideSorting);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("sortingLayerID", &Canvas::sortingLayerID);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Keeps climbing after a match, so the topmost enabled canvas wins.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) root = c;
  return root;
}

float Canvas::referencePixelsPerUnit() const {
  auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
  return scaler ? scaler->referencePixelsPerUnit : 100;
}

void Canvas::SetScaleFactor(float f) {
  // FitScreen divides by the factor, so it must be positive. Returning on an equal value keeps the
  // scaler's call on every Update from refitting the canvas.
  if (f <= 0 || f == scaleFactor_) return;
  scaleFactor_ = f;
  FitScreen();
}

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

void Canvas::OnEnable() {
  EnabledCanvases().emplace_back(this);
  ListenWhileEnabled(Screen::resized(), [this] { FitScreen(); });
  FitScreen();
}

void Canvas::OnDisable() {
  // Also drops entries whose canvas no longer exists.
  std::erase_if(EnabledCanvases(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::OnTransformParentChanged() { FitScreen(); }

void Canvas::FitScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  float w = float(Screen::width());
  float h = float(Screen::height());
  // An active scaler overrides the stored factor; the lower bound keeps the divisions below
  // finite.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    scaleFactor_ = std::max(scaler->ComputeScaleFactor({w, h}), 1e-4f);
  rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
  rt->SetPosition({w / 2, h / 2, 0});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // With both anchors on one point, the size delta is the whole size. A 1920 pixel width at factor
  // 2 gives 960 units, which the local scale brings back to 1920.
  rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
  for (const Ref<Canvas>& r : EnabledCanvases())
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->sortsItself()) keyed.emplace_back(OrderKey(c), c);
  // Hierarchy order only settles ties in both layer and order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const Canvas* x = a.second;
    const Canvas* y = b.second;
    if (x->sortingLayerID != y->sortingLayerID) return x->sortingLayerID < y->sortingLayerID;
    if (x->sortingOrder != y->sortingOrder) return x->sortingOrder < y->sortingOrder;
    return a.first < b.first;
  });
  std::vector<Canvas*> out;
  for (auto& [key, c] : keyed) out.push_back(c);
  return out;
}

}  // namespace Engine
