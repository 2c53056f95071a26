/*
 * Keeps a rect's layout values, its computed rect and the base transform's local position in step.
 * Setters first settle a move made from outside into the anchored position, then store their value
 * and call Apply, which recomputes rect and position and recurses into the children if the rect
 * changed. Initialisation is lazy and runs parents first. Size notices are queued during the
 * recursion and go out when the outermost Apply ends.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/scene_changes.h"

namespace Engine {
namespace {

// Dimension notices wait until the change that caused them has laid out every rect it touches.
struct Notices {
  int depth = 0;
  std::vector<Ref<GameObject>> pending;
};
Notices& PendingNotices() {
  static Notices n;
  return n;
}

class NoticeScope {
 public:
  NoticeScope() { ++PendingNotices().depth; }
  ~NoticeScope() {
    Notices& n = PendingNotices();
    if (--n.depth > 0) return;
    while (!n.pending.empty()) {
      // Moved out first because a listener may lay out rects again: that inner scope also ends at
      // depth zero and sends what is pending, which must not be the batch being walked here.
      auto batch = std::move(n.pending);
      n.pending.clear();
      for (auto& go : batch)
        if (go) go->SendRectTransformDimensionsChange();
    }
  }
};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

ENGINE_REGISTER(RectTransform, "RectTransform", Transform) {
  t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
  t.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
  t.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
  t.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
  t.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  t.Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin);
  t.Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
  // Again after the layout values, so that a template's local position is where the rect ends up.
  t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
}

// ---- layout ----

void RectTransform::EnsureInit() const {
  if (initialized_) return;
  // Before the flag is set, so that the parent's own Apply skips this rect, whose anchored
  // position isn't taken yet.
  if (auto* p = dynamic_cast<RectTransform*>(parent())) p->EnsureInit();
  initialized_ = true;
  // The plain transform's position (zero for a new object) becomes the anchored position.
  anchored_ = Vector2(localPosition());
  lastLocal_ = anchored_;
  const_cast<RectTransform*>(this)->Apply();
}

void RectTransform::SyncFromLocal() const {
  Vector2 local(localPosition());
  // lastLocal_ is what the layout last wrote, so an equal position means nobody moved the rect
  // since.
  if (local == lastLocal_) return;
  anchored_ = local - AnchorReference();
  lastLocal_ = local;
}

Rect RectTransform::ParentRect() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  return p ? p->rect() : Rect();
}

Vector2 RectTransform::ParentSize() const { return ParentRect().size(); }

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  // The pivot picks the point between the anchors: anchors 0 to 1 and pivot 0.5 on a parent 720
  // wide starting at -360 give -360 + 720 * 0.5 = 0.
  Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return p.position() + Mul(p.size(), a);
}

void RectTransform::Apply() {
  NoticeScope notices;
  // Children settle their outside moves while rect_ still has the size those moves were made
  // against.
  std::vector<RectTransform*> children;
  for (int i = 0; i < childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(GetChild(i)); c && c->initialized_) {
      c->SyncFromLocal();
      children.push_back(c);
    }
  Rect old = rect_;
  Vector2 size = Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  Vector2 ref = AnchorReference();
  Vector3 local = localPosition();
  Vector3 wanted(ref.x + anchored_.x, ref.y + anchored_.y, local.z);
  if (!(wanted == local)) {
    // The flag keeps OnLocalPlacementChanged from taking the layout's own write for an outside
    // move.
    applying_ = true;
    SetLocalPosition(wanted);
    applying_ = false;
  }
  lastLocal_ = Vector2(wanted);
  if (old != rect_) SceneChanges::Mark();
  // Queued before the children recurse, so parents hear first. A pivot change alone shifts the
  // rect but not its size, and sends nothing.
  if (old.size() != rect_.size()) PendingNotices().pending.emplace_back(gameObject());
  if (old != rect_)
    for (RectTransform* c : children)
      if (c->alive()) c->Apply();
}

// If the reparenting changed the local position to keep the place on screen, the sync turns it
// into an anchored position under the new parent. If not, the anchored position stands and Apply
// moves the rect.
void RectTransform::OnParentChanged() {
  if (!initialized_) return EnsureInit();
  SyncFromLocal();
  Apply();
}

void RectTransform::OnLocalPlacementChanged() {
  if (applying_) return;
  if (!initialized_) return EnsureInit();
  SyncFromLocal();
}

// ---- accessors ----

Vector2 RectTransform::anchorMin() const { return anchorMin_; }
Vector2 RectTransform::anchorMax() const { return anchorMax_; }
Vector2 RectTransform::pivot() const { return pivot_; }
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }

Vector2 RectTransform::anchoredPosition() const {
  EnsureInit();
  SyncFromLocal();
  return anchored_;
}

// A size delta of (-40, -60), pivot 0.5 and anchored position (-10, -10) give offsets (10, 20) and
// (-30, -40).
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

Rect RectTransform::rect() const {
  // No sync here: the rect is relative to its pivot, so a move doesn't alter it.
  EnsureInit();
  return rect_;
}

// The sync comes before the store because it measures against the old anchors and pivot.
#define ENGINE_RECT_SETTER(Name, member)   \
  void RectTransform::Name(Vector2 v) {    \
    EnsureInit();                          \
    SyncFromLocal();                       \
    member = v;                            \
    Apply();                               \
  }
ENGINE_RECT_SETTER(SetAnchorMin, anchorMin_)
ENGINE_RECT_SETTER(SetAnchorMax, anchorMax_)
ENGINE_RECT_SETTER(SetPivot, pivot_)
ENGINE_RECT_SETTER(SetAnchoredPosition, anchored_)
ENGINE_RECT_SETTER(SetSizeDelta, sizeDelta_)
#undef ENGINE_RECT_SETTER

void RectTransform::SetOffsetMin(Vector2 v) {
  // offsetMin() has already initialised and synced. Moving this corner by d takes d off the size
  // and moves the pivot by its share, so the opposite corner stays put.
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchored_ += Mul(d, Vector2::one() - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchored_ += Mul(d, pivot_);
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parent = ParentSize();
  Vector2 sd = sizeDelta_;
  // For a width of 100 on anchors spanning half of 720, the delta is 100 - 360 = -260.
  if (axis == Axis::Horizontal) sd.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  else sd.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  Matrix4x4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

}  // namespace Engine
