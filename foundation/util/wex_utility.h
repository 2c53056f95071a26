#pragma once
// Small static helpers of the utility kit: layers, interpolation, a float range, stopwatches.
//   WexUtility::LayerUtility::GetLayerIndex(1 << 5)          // 5
//   float v = WexUtility::MathUtility::UniformLerp(0.f, 1.f, timer, 2.f);   // call every frame
//   WexUtility::StopWatchUtil::Start("load"); ...; StopWatchUtil::Stop("load");   // logs "load : 12"
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace WexUtility {

// A 32-bit set of layers, bit i for layer i.
using LayerMask = int32_t;

class LayerUtility {
 public:
  // The index of the highest set bit of a positive mask; -1 (logged) for 0 or bit 31 set.
  static int GetLayerIndex(LayerMask mask);
  static LayerMask GetLayerMaskFromIndex(int index);
  static void SetLayer(Engine::GameObject* go, LayerMask mask);
  static void SetLayerRecursion(Engine::GameObject* go, LayerMask mask);
  static void SetLayerRecursionByIndex(Engine::GameObject* go, int layer);
};

class MathUtility {
 public:
  // Adds the frame's scaled delta to `timer`, then interpolates at timer / time (clamped).
  static float UniformLerp(float from, float to, float& timer, float time);
  static Engine::Vector3 UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time);
  static Engine::Quaternion UniformLerp(Engine::Quaternion from, Engine::Quaternion to, float& timer, float time);
  // Each Euler angle moved toward its target by at most `t` degrees, the short way round.
  static Engine::Vector3 MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float t);
};

class RangeFloat {
 public:
  float min = 0;
  float max = 0;
  RangeFloat(float min_, float max_) : min(min_), max(max_) {}
  bool InsideRange(float value) const { return min <= value && value < max; }
  // Uniform in [min, max], from the engine's random source.
  float Random() const;
};

class StopWatchUtil {
 public:
  // Throws std::invalid_argument when `name` is running already.
  static void Start(const std::string& name);
  // Logs name + " : " + elapsed whole milliseconds; throws std::out_of_range when not running.
  static void Stop(const std::string& name);
  // The running stopwatches: name to start time (seconds on the engine's monotonic clock).
  static std::map<std::string, double>& watchs();
};

}  // namespace WexUtility
