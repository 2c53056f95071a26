#pragma once
// ScrollRect: drags `content` inside `viewport` (its own rect when unset) with the pointer,
// along `horizontal` and/or `vertical`. Clamped keeps the content covering the viewport (a
// content smaller than the viewport stays where its pivot puts it); it is also pulled back
// when something else moves or scales it out of bounds. `onValueChanged` reports the
// normalized position (0..1 each way: 0 left or bottom) after each change.
//   scroll->content = contentRect; scroll->vertical = true; scroll->horizontal = false;
//   scroll->SetVerticalNormalizedPosition(1);   // top
// A drag starts once the pointer has moved past the event system's threshold; a press that
// turns into a drag sends up, and no click, to the control under the finger. The mouse wheel
// over it scrolls by kWheelStep units of the viewport per notch (a view that scrolls only
// sideways takes the wheel sideways).
#include "engine/core/persistent_event.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };
  static constexpr float kWheelStep = 60;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  PersistentEvent<Vector2> onValueChanged;

  RectTransform* viewRect() const;
  bool dragging() const { return dragging_; }
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override { dragging_ = false; }
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  // The content's and the viewport's rects in the viewport's space.
  bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
  // What moving the content by `delta` leaves it out of bounds by (0 when inside).
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalizedAxis(int axis, float value);

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 lastNormalized_{-1, -1};
};

}  // namespace Engine
