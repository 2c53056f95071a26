#pragma once
// Screen: the size of what is drawn, in pixels: the window's drawing size, or the screenshot's
// in headless runs. The program sets it from its size option and on every window resize; the
// root canvases follow it and their rect transforms report the change.
//   Screen::SetResolution(1080, 1920);
//   Screen::safeArea()       the part free of notches, origin bottom-left (the whole screen on a desktop)
//   Screen::SetSafeArea({0, 88, 0, 68});   a notched phone's insets: left, top, right, bottom
// An engine reset restores the default 720 x 1280.
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height);

  // In pixels from each edge of the screen.
  struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  // The screen less the insets. Insets wider or taller than the screen leave a rect of no width
  // or height there; a NaN inset (a device that has not measured yet) gives NaN.
  static Rect safeArea();
  // A device's insets; they are kept across resolution changes.
  static void SetSafeArea(Insets insets);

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
