#pragma once
// Internal to engine/core: the state behind Application.
#include "engine/core/application.h"

namespace Engine::Detail {

struct ApplicationState {
  bool quitRequested = false;
  bool quitNotified = false;
  bool paused = false;
  int targetFrameRate = -1;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;

  static ApplicationState& Get();
  static void Reset() { Get() = ApplicationState(); }
};

}  // namespace Engine::Detail
