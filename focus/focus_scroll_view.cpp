/*
 * Brings a focused element into view by moving its ScrollRect's content, and picks the next focus
 * item for buttons in such views. Gaining the focus leads from the button to its item's UpdatePos,
 * which stores targetPos and raises isCanMove_; Update then glides the content each frame until
 * losing the focus clears the flag. Start has to run before the first focus, because it finds the
 * view and the item that these steps rely on.
 */
#include "focus/focus_scroll_view.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ZyPlugin::Focus {

using namespace Engine;

ENGINE_REGISTER(FocusScrollViewFix, "FocusScrollViewFix", Behaviour) {
  t.Field("mRect", &FocusScrollViewFix::mRect);
}

ENGINE_REGISTER(FocusScrollViewItem, "FocusScrollViewItem", Behaviour) {
  t.Field("mRect", &FocusScrollViewItem::mRect);
  t.Field("mView", &FocusScrollViewItem::mView);
  t.Field("mViewRect", &FocusScrollViewItem::mViewRect);
  t.Field("mViewFix", &FocusScrollViewItem::mViewFix);
}

ENGINE_REGISTER(FocusScrollViewButton, "FocusScrollViewButton", FocusItem) {
  t.Field("mItem", &FocusScrollViewButton::mItem);
}

// The y axis points up, so top is the larger value. Position (0, -350), size 300 x 100 and pivot
// (0, 1) give left 0, right 300, top -350, bottom -450. The size is read from sizeDelta, which is
// the full size only while the anchors coincide.
RectEdges RectEdges::Of(const RectTransform& rt) {
  Vector3 p = rt.localPosition();
  Vector2 s = rt.sizeDelta();
  Vector2 v = rt.pivot();
  return {p.x - s.x * v.x, p.x + s.x * (1 - v.x), p.y + s.y * (1 - v.y), p.y - s.y * v.y};
}

void FocusScrollViewFix::Awake() {
  if (!mRect) mRect = EnsureRectTransform(gameObject());
}

float FocusScrollViewFix::LeftX() const { return mRect ? RectEdges::Of(*mRect).left : 0; }
float FocusScrollViewFix::RightX() const { return mRect ? RectEdges::Of(*mRect).right : 0; }
float FocusScrollViewFix::TopY() const { return mRect ? RectEdges::Of(*mRect).top : 0; }
float FocusScrollViewFix::BottomY() const { return mRect ? RectEdges::Of(*mRect).bottom : 0; }

void FocusScrollViewItem::Awake() {
  if (!mRect) mRect = EnsureRectTransform(gameObject());
  isCanMove_ = false;
}

void FocusScrollViewItem::Start() {
  // A view assigned beforehand skips this block, so mViewRect must then be assigned too; UpdatePos
  // returns early without it.
  if (!mView) {
    mView = GetComponentInParent<ScrollRect>();
    // A visible area the template names (a margined viewport) stays.
    if (mView && !mViewRect) mViewRect = dynamic_cast<RectTransform*>(mView->transform());
  }
  if (!mViewFix) mViewFix = GetComponentInParent<FocusScrollViewFix>();
}

float FocusScrollViewItem::FixLeft() const { return mViewFix ? mViewFix->LeftX() : 0; }
float FocusScrollViewItem::FixTop() const { return mViewFix ? mViewFix->TopY() : 0; }

// All four edges add the container's left or top, even right and bottom, because the container
// only moves the origin. A bottom of -100 in a container whose top is -450 becomes -550.
float FocusScrollViewItem::LeftX() const { return mRect ? RectEdges::Of(*mRect).left + FixLeft() : 0; }
float FocusScrollViewItem::RightX() const { return mRect ? RectEdges::Of(*mRect).right + FixLeft() : 0; }
float FocusScrollViewItem::TopY() const { return mRect ? RectEdges::Of(*mRect).top + FixTop() : 0; }
float FocusScrollViewItem::BottomY() const { return mRect ? RectEdges::Of(*mRect).bottom + FixTop() : 0; }

void FocusScrollViewItem::UpdatePos() {
  // Leaves the flag and the last target untouched when a part is missing.
  if (!mView || !mRect || !mView->content || !mViewRect) return;
  Vector3 c = mView->content->localPosition();
  Vector2 size = mViewRect->rect().size();
  float w = size.x, h = size.y;
  Vector2 pv = mView->content->pivot();
  offsetX = 0;
  offsetY = 0;
  if (mView->horizontal) {
    // The visible span is the view's size laid around the content's pivot, less the content's
    // position. The start edge is tested first, so when both edges stick out it is the one
    // aligned.
    if (LeftX() < -c.x - w * pv.x) offsetX = -(LeftX() + c.x + w * pv.x);
    else if (RightX() > w * (1 - pv.x) - c.x) offsetX = -(RightX() + c.x - w * (1 - pv.x));
  }
  if (mView->vertical) {
    // With pivot y 1, height 400 and c.y 0, a bottom at -450 gives -(-450 + 0 + 400) = 50, moving
    // the content up by 50.
    if (c.y - h * (1 - pv.y) > -TopY()) offsetY = -(TopY() + c.y - h * (1 - pv.y));
    else if (c.y + h * pv.y < -BottomY()) offsetY = -(BottomY() + c.y + h * pv.y);
  }
  targetPos = c + Vector3(offsetX, offsetY, 0);
  isCanMove_ = true;
}

void FocusScrollViewItem::Update() {
  if (!isCanMove_ || !mView || !mView->content) return;
  RectTransform* content = mView->content.get();
  // Covers a share of the remaining way: a 0.05 s frame takes 40%, so 150 left becomes 90. The cap
  // stops frames longer than 1/8 s from overshooting.
  float t = std::min(1.0f, Time::deltaTime() * 8);
  Vector3 now = content->localPosition();
  Vector3 next = Vector3::Lerp(now, targetPos, t);
  if (next != now) content->SetLocalPosition(next);
}

void FocusScrollViewButton::Start() {
  if (!mItem) mItem = GetComponentInParent<FocusScrollViewItem>();
}

void FocusScrollViewButton::OnFocused() {
  FocusItem::OnFocused();
  if (mItem) mItem->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  // The content stays where the glide has brought it.
  if (mItem) mItem->SetIsCanMove(false);
}

// Returns null when no candidate passes the cone. The comparison with best is strict, so the
// earlier of two equal scores wins.
FocusItem* FocusScrollViewButton::Search(Vector3 d, const FocusItemList& list) {
  Vector3 p0 = GetFocusPos(true);
  float best = 0;
  FocusItem* chosen = nullptr;
  Transform* ownParent = transform()->parent();
  Transform* ownContent = mItem ? mItem->transform()->parent() : nullptr;
  for (const auto& ref : list) {
    FocusItem* c = ref.get();
    if (!c || c == this || !c->IsActive()) continue;
    Vector3 v = c->GetFocusPos(true) - p0;
    float len = v.magnitude();
    // At the same spot the direction is zero and the cone rejects it.
    Vector3 n = len < 0.00001f ? Vector3() : v / len;
    float dot = Vector3::Dot(d, n);
    if (dot <= kCone) continue;
    // len cannot be zero here, as a zero direction gives dot 0 and has already failed the cone.
    float score = DisWeight / len + dot * AngleWeight;
    if (dot > 0.99f) {
      if (auto* button = dynamic_cast<FocusScrollViewButton*>(c)) {
        if (!button->mItem) {
          Debug::LogError("FocusScrollViewButton : " + c->gameObject()->name() + " ViewItem is NULL");
        } else if (ownContent && button->mItem->transform()->parent() == ownContent) {
          // Large enough to outweigh distance. The contents compared are the parents of the two
          // items, not of the buttons.
          score += 1000;
        }
      } else {
        Transform* cParent = c->transform()->parent();
        if (cParent == ownParent || cParent == transform()) score += 1500;
      }
    }
    // Two null roots also compare equal and earn this weight.
    if (c->Root.get() == Root.get()) score += RootWeight;
    if (score > best) {
      best = score;
      chosen = c;
    }
  }
  return chosen;
}

}  // namespace ZyPlugin::Focus
