#pragma once
// Helpers on transforms: per-axis setters, a local reset, find-or-create, searches of a subtree
// by name, screen positions and the cancelling of inherited scale.
//   TransformExtensionMethods::SetLocalPositionX(t, 10);
//   Engine::Transform* hud = TransformExtensionMethods::FindOrCreate(t, "Hud");
//   TransformExtensionMethods::CounteractLocalScale(t);     // drawn at scale 1 whatever its parents
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace Engine {
class NavMeshAgent;
}

struct TransformExtensionMethods {
  using T = Engine::Transform*;
  static void SetPositionX(T t, float v);
  static void SetPositionY(T t, float v);
  static void SetPositionZ(T t, float v);
  static void SetLocalPositionX(T t, float v);
  static void SetLocalPositionY(T t, float v);
  static void SetLocalPositionZ(T t, float v);
  static void SetLocalScaleX(T t, float v);
  static void SetLocalScaleY(T t, float v);
  static void SetLocalScaleZ(T t, float v);
  static void SetEulerAngleX(T t, float v);
  static void SetEulerAngleY(T t, float v);
  static void SetEulerAngleZ(T t, float v);
  static void SetLocalEulerAngleX(T t, float v);
  static void SetLocalEulerAngleY(T t, float v);
  static void SetLocalEulerAngleZ(T t, float v);

  static void ResetLocal(T t);
  static void SetUniformLocalScale(T t, float uniformScale);
  // The child by name or path; otherwise a new empty child of that name, reset.
  static Engine::Transform* FindOrCreate(T t, const std::string& name);
  // Depth first from `t` itself, active objects only; null when none.
  static Engine::Transform* FindInAllChild(T t, const std::string& name);
  static Engine::Transform* FindInAllChildFuzzy(T t, const std::string& name);
  // At the end of the frame.
  static void DestroyAllChildren(T t);
  // Pixels, origin bottom left, through the main camera; throws std::runtime_error without one.
  static Engine::Vector2 ScreenPos(T t);
  static Engine::Vector2 ScreenPosRate(T t);
  static Engine::Vector3 CounteractLocalScale(T t);
  static Engine::Vector3 CounteractLocalScaleRecursion(T t, Engine::Vector3 scale);
};

struct NavmeshAgentExtension {
  // Within half a unit beyond the stopping distance.
  static bool IsArrive(const Engine::NavMeshAgent* agent);
};
