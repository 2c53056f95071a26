/*
 * Keeps the drawing size, safe-area insets and sleep timeout in one shared state and announces
 * size changes through resized().
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace Engine {
namespace {

constexpr int kDefaultWidth = 720;
constexpr int kDefaultHeight = 1280;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  Screen::Insets insets;
  int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State() {
  static ScreenState s;
  return s;
}

// Registered during static initialisation. The reset replaces the whole state, insets and timeout
// too, but does not raise resized().
const bool g_resetRegistered = [] {
  AddResetHandler([] { State() = ScreenState(); });
  return true;
}();

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  ScreenState& s = State();
  // Compared after the raise to at least 1, so asking for 0 x 0 on a 1 x 1 screen raises nothing.
  if (s.width == width && s.height == height) return;
  s.width = width;
  s.height = height;
  // Raised once both sides are stored, so a handler reading width() and height() gets the new
  // pair.
  resized().Invoke();
}

Rect Screen::safeArea() {
  const ScreenState& s = State();
  const Insets& in = s.insets;
  float w = float(s.width) - in.left - in.right;
  float h = float(s.height) - in.top - in.bottom;
  // Not std::max: a NaN must stay NaN.
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  // The origin is bottom-left, so the bottom inset is y: 1080 x 1920 with insets {0, 88, 0, 68}
  // gives {0, 68, 1080, 1764}.
  return {in.left, in.bottom, w, h};
}

void Screen::SetSafeArea(Insets insets) { State().insets = insets; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

Event<>& Screen::resized() {
  static Event<> e;
  return e;
}

}  // namespace Engine
