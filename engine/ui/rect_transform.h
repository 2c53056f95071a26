#pragma once
// RectTransform: the transform of every UI object, a rectangle placed relative to its parent's.
//
//   anchorMin, anchorMax   corners of the parent's rect the rectangle hangs on (0..1 each way)
//   pivot                  the point of the rectangle (0..1) that sits at its position
//   anchoredPosition       the pivot's offset from the anchors' reference point
//   sizeDelta              the size beyond the anchors' span (the size itself for anchors that meet)
//   offsetMin, offsetMax   the bottom-left and top-right corners' offsets from their anchors
//   rect                   the rectangle in its own space (x, y relative to the pivot)
//
//   auto* rt = go->AddComponent<RectTransform>();       // replaces the plain transform
//   rt->SetAnchorMin({0, 0}); rt->SetAnchorMax({1, 1}); // stretch over the parent...
//   rt->SetOffsetMin({10, 10}); rt->SetOffsetMax({-10, -10});   // ...with a 10-unit margin
//   Vector3 c[4]; rt->GetWorldCorners(c);               // bottom-left, top-left, top-right, bottom-right
//
// A parent that changes size moves and resizes its children at once; every rect whose size
// changed then hears OnRectTransformDimensionsChange (parents before children). Setting the
// local position directly moves the anchored position with it. A z scale of 0 is fine: nothing
// here inverts the transform.
//
// In a template, a "rect" entry takes these names and the transform's (localScale, ...). They
// apply in this order: the transform's, anchors, pivot, anchored position, size delta, offsets
// (which so always use the template's pivot), and localPosition last, so a rect given one sits
// exactly there.
#include "engine/core/transform.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;

  Vector2 anchorMin() const;
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const;
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const;
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const;
  void SetSizeDelta(Vector2 v);
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

 protected:
  void OnParentChanged() override;
  void OnLocalPlacementChanged() override;

 private:
  void EnsureInit() const;
  // Takes a local position set from outside as the new anchored position.
  void SyncFromLocal() const;
  Vector2 ParentSize() const;
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Recomputes the rect and the local position from the layout values; cascades to children.
  void Apply();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchored_;
  Vector2 sizeDelta_{100, 100};
  Rect rect_;
  mutable Vector2 lastLocal_;
  mutable bool initialized_ = false;
  bool applying_ = false;
};

}  // namespace Engine
