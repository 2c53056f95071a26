/*
 * Moves a content rect under a viewport in answer to drags, the wheel and normalized positions set
 * from code. ComputeBounds measures both rects in the viewport's space, and the clamping and the
 * normalized position are both worked out from those bounds. Drag and wheel input proposes an
 * anchored position, corrects it with CalculateOffset and writes it with
 * SetContentAnchoredPosition. LateUpdate then pulls stray content back and reports the settled
 * position, so listeners hear at most one change per frame from it.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

[[maybe_unused]] static const bool kScrollEnums = RegisterEnum<ScrollRect::MovementType>(
    {{"Unrestricted", ScrollRect::MovementType::Unrestricted}, {"Clamped", ScrollRect::MovementType::Clamped}});

ENGINE_REGISTER(ScrollRect, "ScrollRect", Behaviour) {
  t.Field("content", &ScrollRect::content);
  t.Field("viewport", &ScrollRect::viewport);
  t.Field("horizontal", &ScrollRect::horizontal);
  t.Field("vertical", &ScrollRect::vertical);
  t.Field("movementType", &ScrollRect::movementType);
  t.Field("onValueChanged", &ScrollRect::onValueChanged);
}

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::Awake() {
  EnsureRectTransform(gameObject());
  // Taken as the starting point, so the first LateUpdate reports a change only if the position has
  // moved since.
  lastNormalized_ = normalizedPosition();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& c) const {
  RectTransform* vr = viewRect();
  if (!vr || !content) return false;
  Rect r = vr->rect();
  view = {r.position(), {r.xMax(), r.yMax()}};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  for (int i = 0; i < 4; ++i) {
    Vector2 p;
    if (!RectTransformUtility::WorldToLocalPoint(vr, corners[i], p)) return false;
    // Starts the box at the first corner; growing it from a zero box would wrongly take in the
    // viewport's origin.
    if (i == 0) c = {p, p};
    c.min = {std::min(c.min.x, p.x), std::min(c.min.y, p.y)};
    c.max = {std::max(c.max.x, p.x), std::max(c.max.y, p.y)};
  }
  // A content smaller than the view counts as the view's size, placed by its pivot.
  Vector2 excess = view.size() - c.size();
  // Widening a small content to the view's size leaves it one resting place. With a view of 300, a
  // content of 100 and pivot 0.5, the excess of 200 adds 100 on each side; with pivot 1 all 200
  // goes on the min side.
  Vector2 pivot = content->pivot();
  if (excess.x > 0) {
    c.min.x -= excess.x * pivot.x;
    c.max.x += excess.x * (1 - pivot.x);
  }
  if (excess.y > 0) {
    c.min.y -= excess.y * pivot.y;
    c.max.y += excess.y * (1 - pivot.y);
  }
  return true;
}

// The bounds are at least as large as the view, so at most one edge per axis can be exposed. If
// the view's top is 300 and the content's top would land at 290, the result is y = +10.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  Bounds view, c;
  if (movementType == MovementType::Unrestricted || !ComputeBounds(view, c)) return offset;
  Vector2 min = c.min + delta;
  Vector2 max = c.max + delta;
  if (horizontal) {
    if (min.x > view.min.x) offset.x = view.min.x - min.x;
    else if (max.x < view.max.x) offset.x = view.max.x - max.x;
  }
  if (vertical) {
    if (max.y < view.max.y) offset.y = view.max.y - max.y;
    else if (min.y > view.min.y) offset.y = view.min.y - min.y;
  }
  return offset;
}

// Axes that are switched off keep their present value, whatever the caller worked out for them.
// `content` must be set; the callers check it first.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  Vector2 now = content->anchoredPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  if (p != now) content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
  // Measured from the drag's start, not from the last event. A pointer that overshoots the end by
  // 50 must come back those 50 before the content leaves the edge, so it stays under the same
  // point.
  Vector2 p = contentStart_ + (local - pointerStart_);
  // The bounds describe the content where it is now, so the delta is taken from its current
  // position, not from contentStart_.
  p += CalculateOffset(p - content->anchoredPosition());
  SetContentAnchoredPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content || dragging_) return;
  Vector2 turn = e.scrollDelta;
  // For a sideways-only view a turn of y = 1 becomes x = -1, which the negation below makes a move
  // of +60: the content goes right and shows what lies to its left.
  if (!vertical && horizontal && turn.x == 0) turn.x = -turn.y;
  // Turning away from the player shows what lies above: the content moves down.
  Vector2 p = content->anchoredPosition() + Vector2(-turn.x, -turn.y) * kWheelStep;
  p += CalculateOffset(p - content->anchoredPosition());
  SetContentAnchoredPosition(p);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  if (!dragging_) {
    // A zero delta asks how far out the content already is, for instance after it was resized.
    // Skipped during a drag, where OnDrag does the clamping.
    Vector2 offset = CalculateOffset({});
    if (offset != Vector2()) SetContentAnchoredPosition(content->anchoredPosition() + offset);
  }
  Vector2 n = normalizedPosition();
  if (n != lastNormalized_) {
    // Stored before the listeners run, so if one of them moves the content, the next frame sees a
    // difference and reports it.
    lastNormalized_ = n;
    onValueChanged.Invoke(n);
  }
}

Vector2 ScrollRect::normalizedPosition() const {
  Bounds view, c;
  if (!ComputeBounds(view, c)) return {};
  auto axis = [&](float vmin, float vsize, float cmin, float csize) {
    // With nothing hidden the division would be by about zero, so the answer is just 0 or 1.
    if (csize - vsize <= 1e-4f) return vmin > cmin ? 1.0f : 0.0f;
    return (vmin - cmin) / (csize - vsize);
  };
  return {axis(view.min.x, view.size().x, c.min.x, c.size().x), axis(view.min.y, view.size().y, c.min.y, c.size().y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedAxis(0, p.x);
  // Measures the bounds afresh, so it starts from the content as the horizontal step left it.
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  Bounds view, c;
  if (!ComputeBounds(view, c)) return;
  if (movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
  float vmin = axis == 0 ? view.min.x : view.min.y;
  float cmin = axis == 0 ? c.min.x : c.min.y;
  float hidden = axis == 0 ? c.size().x - view.size().x : c.size().y - view.size().y;
  // With 700 units hidden, a value of 0.5 wants the content's min edge 350 below the view's; the
  // shift is what is missing from that. With nothing hidden the value drops out and the edges are
  // simply lined up.
  float shift = (vmin - value * hidden) - cmin;
  if (std::fabs(shift) < 0.01f) return;
  Vector2 p = content->anchoredPosition();
  (axis == 0 ? p.x : p.y) += shift;
  content->SetAnchoredPosition(p);
}

}  // namespace Engine
