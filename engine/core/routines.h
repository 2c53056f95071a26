#pragma once
// Internal to engine/core: the scheduler behind StartCoroutine and Invoke.
#include <string>

#include "engine/core/coroutine.h"

namespace Engine::Detail {

class Routines {
 public:
  enum class Kind { Coroutines, Invokes, All };
  // `invoke` non-empty marks an Invoke routine of that method name.
  static Coroutine Start(Behaviour* owner, Routine routine, std::string invoke = {});
  static void Stop(const Coroutine& c);
  static void StopAll(Behaviour* owner, Kind kind, const std::string* invoke = nullptr);
  static bool HasInvoke(const Behaviour* owner, const std::string* invoke);
  static void RunStep();        // the Routines phase
  static void RunEndOfFrame();  // after the EndOfFrame hooks
  static void Reset();
  static int& Count(Behaviour* b);  // routines alive per owner, so deactivation skips the scan
};

}  // namespace Engine::Detail
