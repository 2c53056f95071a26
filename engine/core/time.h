#pragma once
// Time: frame time, game time (scaled), real time and the wall clock, all read from one
// replaceable TimeSource so tests and headless runs step exact frames without sleeping.
//   Time::deltaTime()            scaled seconds of this frame (0 while timeScale is 0)
//   Time::unscaledDeltaTime()    real seconds of this frame
//   Time::time(), unscaledTime() seconds since start at the beginning of this frame
//   Time::realtimeSinceStartup() real seconds now (moves within a frame with a real clock)
//   Time::SetTimeScale(0.5f); Time::frameCount()
//   Time::Now()                  wall clock (UTC); Time::UtcOffsetSeconds(): the local zone's offset now
// TestWorld (test_world.h) installs a ManualTimeSource.
#include <chrono>
#include <cstdint>
#include <memory>

namespace Engine {

using WallClock = std::chrono::system_clock;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds on a monotonic clock.
  virtual double Monotonic() = 0;
  virtual WallClock::time_point WallNow() = 0;
  // Seconds east of UTC of the local time zone at `when`.
  virtual int UtcOffsetSeconds(WallClock::time_point when) = 0;
};

// The machine's clocks and time zone.
class SystemTimeSource : public TimeSource {
 public:
  double Monotonic() override;
  WallClock::time_point WallNow() override;
  int UtcOffsetSeconds(WallClock::time_point when) override;
};

// A clock that moves only when told; the wall clock moves with it.
class ManualTimeSource : public TimeSource {
 public:
  // Defaults: wall clock 2024-01-01 00:00:00 UTC, zone UTC+0.
  ManualTimeSource();
  void Advance(double seconds);
  void SetWallClock(WallClock::time_point t) { wall_ = t; }
  void SetUnixSeconds(int64_t s) { wall_ = WallClock::time_point(std::chrono::seconds(s)); }
  void SetUtcOffset(int secondsEast) { offset_ = secondsEast; }

  double Monotonic() override { return monotonic_; }
  WallClock::time_point WallNow() override { return wall_; }
  int UtcOffsetSeconds(WallClock::time_point) override { return offset_; }

 private:
  double monotonic_ = 0;
  WallClock::time_point wall_;
  int offset_ = 0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  // Longest frame the game clock accepts; a longer stall counts as this much (default 1/3 s).
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  static WallClock::time_point Now();
  static int64_t UnixSeconds();
  static int UtcOffsetSeconds();

  // The clock every reading comes from (SystemTimeSource by default).
  static void SetSource(std::shared_ptr<TimeSource> source);
  static TimeSource& source();
};

}  // namespace Engine
