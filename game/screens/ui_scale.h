#pragma once
// UIScale: the board's pinch zoom. Every frame with exactly two touches it scales `go` by the
// change of the fingers' distance since the pinch began (K per pixel), clamped to
// [minBig, maxBig]; the pinch's start clears every chord's pressed look. IsStartScale is set
// while two fingers are down: cells and the drag guard then hold still.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"

class UIScale : public Engine::Behaviour {
 public:
  static inline float K = 0.001f;
  static inline bool IsStartScale = false;

  Engine::Ref<Engine::GameObject> go;
  int maxBig = 3;
  int minBig = 1;
  Engine::Touch oldTouch1;
  Engine::Touch oldTouch2;
  Engine::Vector3 _oldScale;

 protected:
  void Update() override;
};
