/*
 * Implements layer masks, timed interpolation, angle steps and named stopwatches as static
 * helpers. The interpolation stores nothing itself: the caller owns the timer and every call
 * advances it by the frame's delta, so a timer should be passed once per frame. Stopwatch start
 * times sit in one static map that a reset handler clears, and a name has to be started before it
 * can be stopped.
 */
#include "foundation/util/wex_utility.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace WexUtility {
namespace {

// The timer advances before the ratio is taken, so the first call is already under way: a delta of
// 0.25 over a time of 1 gives 0.25. A time of zero or less counts as finished, which also avoids
// the division.
float T(float& timer, float time) {
  timer += Engine::Time::deltaTime();
  return time > 0 ? Engine::Mathf::Clamp01(timer / time) : 1;
}

// The signed shortest turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b) {
  // fmod keeps the sign of the difference, so d lies strictly between -360 and 360 and one
  // correction is enough. From 350 to 10 it is -340, then 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

float MoveTowardsAngle(float from, float to, float step) {
  float d = DeltaAngle(from, to);
  // Within one step the exact target is returned, so it cannot overshoot. Otherwise the sum is not
  // wrapped: 355 toward 10 by 5 gives 360.
  if (std::abs(d) <= step) return to;
  return from + (d > 0 ? step : -step);
}

// The variable exists so that the lambda runs during static initialisation and adds the handler.
const bool g_reset = [] {
  Engine::AddResetHandler([] { StopWatchUtil::watchs().clear(); });
  return true;
}();

}  // namespace

int LayerUtility::GetLayerIndex(LayerMask mask) {
  // The shifted mask equals 1 just when i is its highest set bit: 5 >> 2 is 1, so 5 gives 2. A
  // negative mask shifts in sign bits and ends at -1, so it falls through to the error as 0 does.
  for (int i = 0; i < 32; ++i)
    if ((mask >> i) == 1) return i;
  Engine::Debug::LogError("获取layermask的序号时出错");
  return -1;
}

LayerMask LayerUtility::GetLayerMaskFromIndex(int index) {
  // Keeping the low five bits holds the shift in range: 33 becomes 1 and gives the mask 2.
  return static_cast<LayerMask>(1u << (static_cast<unsigned>(index) & 31u));
}

void LayerUtility::SetLayer(Engine::GameObject* go, LayerMask mask) { go->SetLayer(GetLayerIndex(mask)); }

void LayerUtility::SetLayerRecursion(Engine::GameObject* go, LayerMask mask) {
  SetLayer(go, mask);
  for (int i = 0; i < go->transform()->childCount(); ++i)
    SetLayerRecursion(go->transform()->GetChild(i)->gameObject(), mask);
}

void LayerUtility::SetLayerRecursionByIndex(Engine::GameObject* go, int layer) {
  go->SetLayer(layer);
  for (int i = 0; i < go->transform()->childCount(); ++i)
    SetLayerRecursionByIndex(go->transform()->GetChild(i)->gameObject(), layer);
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
  float t = T(timer, time);
  return from + (to - from) * t;
}

Engine::Vector3 MathUtility::UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time) {
  float t = T(timer, time);
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

Engine::Quaternion MathUtility::UniformLerp(Engine::Quaternion from, Engine::Quaternion to, float& timer, float time) {
  float t = T(timer, time);
  // Blending the components of two unit quaternions generally shortens the result, so it is
  // normalised before use.
  Engine::Quaternion q{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                       from.w + (to.w - from.w) * t};
  return Engine::Quaternion::Normalize(q);
}

Engine::Vector3 MathUtility::MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float t) {
  return {WexUtility::MoveTowardsAngle(from.x, to.x, t), WexUtility::MoveTowardsAngle(from.y, to.y, t),
          WexUtility::MoveTowardsAngle(from.z, to.z, t)};
}

float RangeFloat::Random() const { return Engine::Random::Range(min, max); }

std::map<std::string, double>& StopWatchUtil::watchs() {
  // A local static is built at first use, so the map does not depend on the order of static
  // initialisation.
  static std::map<std::string, double> w;
  return w;
}

void StopWatchUtil::Start(const std::string& name) {
  double now = Engine::Time::source().Monotonic();
  // emplace leaves an existing entry alone, so a refused second start keeps the first start time.
  if (!watchs().emplace(name, now).second)
    throw std::invalid_argument("stopwatch \"" + name + "\" is running already");
}

void StopWatchUtil::Stop(const std::string& name) {
  auto it = watchs().find(name);
  if (it == watchs().end()) throw std::out_of_range("no stopwatch \"" + name + "\" is running");
  double ms = (Engine::Time::source().Monotonic() - it->second) * 1000.0;
  // A hair of rounding must not cost a whole millisecond.
  auto whole = static_cast<long long>(std::floor(ms + 1e-6));
  Engine::Debug::Log(name + " : " + std::to_string(whole));
  watchs().erase(it);
}

}  // namespace WexUtility
