#pragma once
// HandOffSignal: lets a frame loop that waits between frames (tests, fixed-step runs) also wake
// for steps that other threads hand to the main thread, not only for web transfers.
//   HandOffSignal::Source live;        // held by each object whose threads post steps
//   HandOffSignal::Notify();           // after appending a step
//   HandOffSignal::Wait(20ms);         // waits while sources live and nothing new was posted
#include <chrono>

namespace Engine {

class HandOffSignal {
 public:
  class Source {
   public:
    Source();
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
  };

  static void Notify();
  // Returns at once when no source lives or a step was posted since the last Wait; otherwise
  // after the next Notify or `limit`.
  static void Wait(std::chrono::milliseconds limit);
  static int Sources();
};

}  // namespace Engine
