/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the list, which main() and allCameras() read after dropping dead
 * references. Projection goes from world to camera space, then to the 0..1 viewport, then to
 * pixels, and ViewportToWorldPoint goes back from viewport to world. Both directions take the
 * view's size from HalfExtents, which depends on the screen through aspect().
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/reset.h"
#include "engine/core/transform.h"
#include "engine/ui/screen.h"

ENGINE_REGISTER(Engine::Camera, "Camera", Engine::Behaviour) {
  t.Field("orthographic", &Engine::Camera::orthographic);
  t.Field("orthographicSize", &Engine::Camera::orthographicSize);
  t.Field("fieldOfView", &Engine::Camera::fieldOfView);
  t.Field("nearClipPlane", &Engine::Camera::nearClipPlane);
  t.Field("farClipPlane", &Engine::Camera::farClipPlane);
  t.Field("rect", &Engine::Camera::rect);
  t.Field("depth", &Engine::Camera::depth);
}

namespace Engine {
namespace {

std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cams;
  return cams;
}

// The list is a static and outlasts a reset, so the handler has to empty it.
const bool g_reset = [] {
  AddResetHandler([] { Enabled().clear(); });
  return true;
}();

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

Camera* Camera::main() {
  auto& cams = Enabled();
  std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
  return cams.empty() ? nullptr : cams.front().get();
}

std::vector<Camera*> Camera::allCameras() {
  auto& cams = Enabled();
  std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
  std::vector<Camera*> all;
  all.reserve(cams.size());
  for (const Ref<Camera>& c : cams) all.push_back(c.get());
  return all;
}

// Appending keeps the longest enabled camera in front for main(); one that is disabled and enabled
// again goes to the back.
void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }
float Camera::aspect() const {
  Rect r = pixelRect();
  // A viewport without height has no ratio; 1 avoids the division by zero.
  return r.height > 0 ? r.width / r.height : 1;
}

Vector2 Camera::HalfExtents(float depth) const {
  // With a 90 degree field of view and depth 20 the half height is 20 * tan(45 degrees) = 20; an
  // orthographic view ignores depth.
  float halfH = orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * kDegToRad);
  return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = transform()->InverseTransformPoint(world);
  // Scale of the camera's own object does not change what it sees.
  Vector3 ls = transform()->lossyScale();
  local = {local.x * ls.x, local.y * ls.y, local.z * ls.z};
  float depth = local.z;
  // The absolute depth keeps x and y unmirrored for a point behind the camera, whose returned z
  // stays negative. The floor avoids dividing by zero in the camera's own plane.
  Vector2 half = HalfExtents(orthographic ? 1 : std::max(std::abs(depth), 1e-6f));
  return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), depth};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtents(orthographic ? 1 : viewport.z);
  Vector3 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
  Vector3 ls = transform()->lossyScale();
  // Divides out the scale that TransformPoint applies again; an axis scaled to 0 gives 0 instead
  // of a division by zero.
  local = {ls.x != 0 ? local.x / ls.x : 0, ls.y != 0 ? local.y / ls.y : 0, ls.z != 0 ? local.z / ls.z : 0};
  return transform()->TransformPoint(local);
}

}  // namespace Engine
