#pragma once
// RectMask2D: clips everything below it (itself included) to its rect: nothing outside is
// drawn or hit. Masks nest by intersection.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class RectTransform;

class RectMask2D : public Behaviour {
 public:
  RectTransform* rectTransform() const;
  // The clip rect in screen pixels.
  Rect clipRect() const;

 protected:
  void Awake() override;
};

}  // namespace Engine
