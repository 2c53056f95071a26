#pragma once
// Internal to engine/core: the clocks behind Time.
#include <memory>

#include "engine/core/time.h"

namespace Engine::Detail {

struct TimeState {
  std::shared_ptr<TimeSource> source;
  double start = 0;  // source's monotonic reading at reset
  double last = 0;   // at the beginning of the last frame
  double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0;
  float scale = 1;
  float maxDelta = 1.0f / 3.0f;
  int64_t frameCount = 0;

  static TimeState& Get();
  static void Reset(std::shared_ptr<TimeSource> source = nullptr);
  static void BeginFrame();
};

}  // namespace Engine::Detail
