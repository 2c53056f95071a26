/*
 * Lets one thread sleep until another posts, using two counters and a count of live sources under
 * one mutex. Wait compares the counters instead of relying on the wake-up alone, so a Notify that
 * comes before the Wait is not lost.
 */
#include "engine/platform/hand_off.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Engine {
namespace {

struct State {
  std::mutex mutex;
  std::condition_variable cv;
  int sources = 0;
  uint64_t posted = 0;
  uint64_t seen = 0;
};

State& S() {
  static State* s = new State;  // outlives threads still posting at exit
  return *s;
}

}  // namespace

HandOffSignal::Source::Source() {
  std::lock_guard lock(S().mutex);
  ++S().sources;
}

HandOffSignal::Source::~Source() {
  std::lock_guard lock(S().mutex);
  --S().sources;
}

void HandOffSignal::Notify() {
  {
    std::lock_guard lock(S().mutex);
    ++S().posted;
  }
  // Notified after unlocking, so a woken thread need not block on the mutex.
  S().cv.notify_all();
}

void HandOffSignal::Wait(std::chrono::milliseconds limit) {
  std::unique_lock lock(S().mutex);
  if (S().sources > 0) S().cv.wait_for(lock, limit, [] { return S().posted != S().seen; });
  // Several posts before one Wait count as a single wake-up.
  S().seen = S().posted;
}

int HandOffSignal::Sources() {
  std::lock_guard lock(S().mutex);
  return S().sources;
}

}  // namespace Engine
