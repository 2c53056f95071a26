/*
 * Helpers that work on the transform they are given and keep no state. The axis setters share
 * SetAxis, the two name searches share FindDepthFirst and differ only in their test of a name, and
 * ScreenPosRate and CounteractLocalScale build on the method beside them. Each helper uses its
 * pointer unchecked, so it must not be null.
 */
#include "foundation/util/transform_extension_methods.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/scene/camera.h"
#include "engine/scene/nav_mesh_agent.h"
#include "engine/ui/screen.h"

namespace {

using Engine::Vector3;

// `get` and `set` are the two member functions of one property, such as position and SetPosition.
// The whole vector is read, one component replaced and all of it written back, so the other two
// keep the values just read. Axis 0 is x, 1 is y, and any other number z.
template <class Get, class Set>
void SetAxis(Engine::Transform* t, int axis, float v, Get get, Set set) {
  Vector3 p = (t->*get)();
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
  (t->*set)(p);
}

template <class Match>
Engine::Transform* FindDepthFirst(Engine::Transform* t, const Match& match) {
  // An inactive object hides its whole subtree, and a search that starts at an inactive object
  // finds nothing.
  if (!t->gameObject()->activeInHierarchy()) return nullptr;
  // Tested before the children, so an ancestor wins over its descendants, and the first child's
  // subtree over the second's.
  if (match(t->gameObject()->name())) return t;
  for (int i = 0; i < t->childCount(); ++i)
    if (Engine::Transform* found = FindDepthFirst(t->GetChild(i), match)) return found;
  return nullptr;
}

}  // namespace

using E = Engine::Transform;
void TransformExtensionMethods::SetPositionX(T t, float v) { SetAxis(t, 0, v, &E::position, &E::SetPosition); }
void TransformExtensionMethods::SetPositionY(T t, float v) { SetAxis(t, 1, v, &E::position, &E::SetPosition); }
void TransformExtensionMethods::SetPositionZ(T t, float v) { SetAxis(t, 2, v, &E::position, &E::SetPosition); }
void TransformExtensionMethods::SetLocalPositionX(T t, float v) { SetAxis(t, 0, v, &E::localPosition, &E::SetLocalPosition); }
void TransformExtensionMethods::SetLocalPositionY(T t, float v) { SetAxis(t, 1, v, &E::localPosition, &E::SetLocalPosition); }
void TransformExtensionMethods::SetLocalPositionZ(T t, float v) { SetAxis(t, 2, v, &E::localPosition, &E::SetLocalPosition); }
void TransformExtensionMethods::SetLocalScaleX(T t, float v) { SetAxis(t, 0, v, &E::localScale, &E::SetLocalScale); }
void TransformExtensionMethods::SetLocalScaleY(T t, float v) { SetAxis(t, 1, v, &E::localScale, &E::SetLocalScale); }
void TransformExtensionMethods::SetLocalScaleZ(T t, float v) { SetAxis(t, 2, v, &E::localScale, &E::SetLocalScale); }
void TransformExtensionMethods::SetEulerAngleX(T t, float v) { SetAxis(t, 0, v, &E::eulerAngles, &E::SetEulerAngles); }
void TransformExtensionMethods::SetEulerAngleY(T t, float v) { SetAxis(t, 1, v, &E::eulerAngles, &E::SetEulerAngles); }
void TransformExtensionMethods::SetEulerAngleZ(T t, float v) { SetAxis(t, 2, v, &E::eulerAngles, &E::SetEulerAngles); }
void TransformExtensionMethods::SetLocalEulerAngleX(T t, float v) { SetAxis(t, 0, v, &E::localEulerAngles, &E::SetLocalEulerAngles); }
void TransformExtensionMethods::SetLocalEulerAngleY(T t, float v) { SetAxis(t, 1, v, &E::localEulerAngles, &E::SetLocalEulerAngles); }
void TransformExtensionMethods::SetLocalEulerAngleZ(T t, float v) { SetAxis(t, 2, v, &E::localEulerAngles, &E::SetLocalEulerAngles); }

void TransformExtensionMethods::ResetLocal(T t) {
  t->SetLocalPosition(Vector3::zero());
  t->SetLocalRotation(Engine::Quaternion::identity());
  t->SetLocalScale(Vector3::one());
}

void TransformExtensionMethods::SetUniformLocalScale(T t, float s) { t->SetLocalScale({s, s, s}); }

Engine::Transform* TransformExtensionMethods::FindOrCreate(T t, const std::string& name) {
  // An existing child is returned as it stands; only a new one is reset.
  if (Engine::Transform* found = t->Find(name)) return found;
  auto* go = Engine::GameObject::Create(name);
  go->transform()->SetParent(t, false);
  // The reset comes after the parenting, so the zero position and unit scale hold relative to `t`.
  ResetLocal(go->transform());
  return go->transform();
}

Engine::Transform* TransformExtensionMethods::FindInAllChild(T t, const std::string& name) {
  return FindDepthFirst(t, [&](const std::string& n) { return n == name; });
}

// Matches any name that contains `name`, case included: "Hud" also finds "HudRoot", and returns it
// first if it is an ancestor of the exact "Hud".
Engine::Transform* TransformExtensionMethods::FindInAllChildFuzzy(T t, const std::string& name) {
  return FindDepthFirst(t, [&](const std::string& n) { return n.find(name) != std::string::npos; });
}

void TransformExtensionMethods::DestroyAllChildren(T t) {
  // Counting upward works because destroyed children stay in place until the end of the frame. If
  // they left at once, the indexes would shift and every other child would be skipped.
  for (int i = 0; i < t->childCount(); ++i) Engine::Object::Destroy(t->GetChild(i)->gameObject());
}

Engine::Vector2 TransformExtensionMethods::ScreenPos(T t) {
  Engine::Camera* cam = Engine::Camera::main();
  if (!cam) throw std::runtime_error("no main camera for the screen position of " + t->gameObject()->name());
  Vector3 p = cam->WorldToScreenPoint(t->position());
  return {p.x, p.y};
}

// The position as a fraction of the screen: pixel (640, 180) at 1280 by 720 gives (0.5, 0.25). It
// is not clamped, so points off the screen fall outside 0 to 1.
Engine::Vector2 TransformExtensionMethods::ScreenPosRate(T t) {
  Engine::Vector2 p = ScreenPos(t);
  return {p.x / static_cast<float>(Engine::Screen::width()), p.y / static_cast<float>(Engine::Screen::height())};
}

// Replaces the local scale of `t`, without reading the old one, by the inverse of its ancestors'
// scales: under a parent of 2 and a grandparent of 4 it becomes 0.125 on each axis.
Engine::Vector3 TransformExtensionMethods::CounteractLocalScale(T t) {
  Vector3 s = CounteractLocalScaleRecursion(t, Vector3::one());
  t->SetLocalScale(s);
  return s;
}

// Divides `scale` by the local scale of each ancestor up to the root; the scale of `t` itself does
// not count. No ancestor may have a zero on any axis, since the quotient would not be finite.
Engine::Vector3 TransformExtensionMethods::CounteractLocalScaleRecursion(T t, Vector3 scale) {
  Engine::Transform* parent = t->parent();
  if (!parent) return scale;
  Vector3 p = parent->localScale();
  return CounteractLocalScaleRecursion(parent, {scale.x / p.x, scale.y / p.y, scale.z / p.z});
}

bool NavmeshAgentExtension::IsArrive(const Engine::NavMeshAgent* agent) {
  // With a stopping distance of 1, the agent has arrived from 1.5 units on.
  return agent->remainingDistance <= agent->stoppingDistance + 0.5f;
}
