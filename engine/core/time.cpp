/*
 * Keeps the engine's time: a source supplies monotonic and wall clock readings, and BeginFrame
 * turns the monotonic one into per-frame values. The Time functions mostly read the single
 * TimeState, so the frame values stay constant between two BeginFrame calls, while the realtime
 * and wall clock functions ask the source each time.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/time_state.h"

namespace Engine {

double SystemTimeSource::Monotonic() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

WallClock::time_point SystemTimeSource::WallNow() { return WallClock::now(); }

int SystemTimeSource::UtcOffsetSeconds(WallClock::time_point when) {
  std::time_t t = WallClock::to_time_t(when);
  std::tm local{};
  // The offset is the one in force at the given instant, daylight saving included, so it can
  // differ between two dates.
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

ManualTimeSource::ManualTimeSource() { SetUnixSeconds(1704067200); }  // 2024-01-01 00:00:00 UTC

// Both clocks move together, so frame time and wall clock time stay in step.
void ManualTimeSource::Advance(double seconds) {
  monotonic_ += seconds;
  wall_ += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
}

namespace Detail {

TimeState& TimeState::Get() {
  static TimeState s;
  return s;
}

void TimeState::Reset(std::shared_ptr<TimeSource> src) {
  TimeState& s = Get();
  // Wipes scale, limits and counters as well; the source is set afterwards because this assignment
  // would drop it.
  s = TimeState();
  s.source = src ? std::move(src) : std::make_shared<SystemTimeSource>();
  s.start = s.last = s.source->Monotonic();
}

void TimeState::BeginFrame() {
  TimeState& s = Get();
  double now = s.source->Monotonic();
  // A source that steps backwards gives a delta of 0, so unscaled time never decreases.
  s.unscaledDelta = std::max(0.0, now - s.last);
  s.last = now;
  // The limit applies before the scale: 0.5 s elapsed with a limit of 0.1 and scale 2 gives a
  // delta of 0.2. The unscaled delta keeps the full 0.5.
  s.delta = std::min(s.unscaledDelta, static_cast<double>(s.maxDelta)) * s.scale;
  s.unscaledTime += s.unscaledDelta;
  s.time += s.delta;
  ++s.frameCount;
}

}  // namespace Detail

using Detail::TimeState;

float Time::deltaTime() { return static_cast<float>(TimeState::Get().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(TimeState::Get().unscaledDelta); }
float Time::time() { return static_cast<float>(TimeState::Get().time); }
float Time::unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
double Time::timeAsDouble() { return TimeState::Get().time; }
double Time::unscaledTimeAsDouble() { return TimeState::Get().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
  TimeState& s = TimeState::Get();
  return s.source->Monotonic() - s.start;
}
float Time::timeScale() { return TimeState::Get().scale; }
// A negative scale becomes 0, which stops scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) { TimeState::Get().scale = std::max(0.0f, scale); }
int64_t Time::frameCount() { return TimeState::Get().frameCount; }
float Time::maximumDeltaTime() { return TimeState::Get().maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) { TimeState::Get().maxDelta = seconds; }

WallClock::time_point Time::Now() { return TimeState::Get().source->WallNow(); }
int64_t Time::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}
int Time::UtcOffsetSeconds() { return TimeState::Get().source->UtcOffsetSeconds(Now()); }

void Time::SetSource(std::shared_ptr<TimeSource> source) {
  TimeState& s = TimeState::Get();
  s.source = source ? std::move(source) : std::make_shared<SystemTimeSource>();
  s.start = s.last = s.source->Monotonic() - (s.last - s.start);
}

TimeSource& Time::source() { return *TimeState::Get().source; }

}  // namespace Engine
