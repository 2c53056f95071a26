#pragma once
// Screen: the size of what is drawn, in pixels: the window's drawing size, or the screenshot's
// in headless runs. The program sets it from its size option and on every window resize; the
// root canvases follow it and their rect transforms report the change.
//   Screen::SetResolution(1080, 1920);
//   Screen::safeArea()       the part free of notches, origin bottom-left (the whole screen on a desktop)
// An engine reset restores the default 720 x 1280.
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height);

  static Rect safeArea();
  // A device-reported safe area; an empty rect means the whole screen.
  static void SetSafeArea(Rect area);

  // Seconds without input before the screen dims; the two special values below. The window
  // keeps the screensaver off while it is NeverSleep.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);

  // Raised after the resolution changed.
  static Event<>& resized();
};

}  // namespace Engine
