#pragma once
// Camera: the view of the scene objects. Orthographic (`orthographicSize` is half the view's
// height in world units) or perspective (`fieldOfView`, vertical, degrees). It looks down its
// own +z axis from its object's position.
//   auto* cam = go->AddComponent<Camera>();         // the first enabled one is Camera::main()
//   Vector3 s = cam->WorldToScreenPoint(p);           // pixels, origin bottom left, z = depth
// `rect` is the viewport in 0..1 of the screen; pixelRect is the same in pixels. Cameras draw
// their mesh renderers in order of `depth` (lowest first), under every canvas.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};
  float depth = 0;

  // The first enabled camera on an active object, in creation order; null when none.
  static Camera* main();
  // The enabled cameras on active objects, in creation order.
  static std::vector<Camera*> allCameras();

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Per layer, the distance beyond which objects of that layer are not drawn; 0: the far plane.
  const std::array<float, 32>& layerCullDistances() const { return layerCullDistances_; }
  void SetLayerCullDistances(const std::array<float, 32>& d) { layerCullDistances_ = d; }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // z is the distance in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
  Vector2 HalfExtents(float depth) const;
  std::array<float, 32> layerCullDistances_{};
};

}  // namespace Engine
