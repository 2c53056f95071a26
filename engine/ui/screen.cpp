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
  Rect safeArea;
  int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State() {
  static ScreenState s;
  return s;
}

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
  if (s.width == width && s.height == height) return;
  s.width = width;
  s.height = height;
  resized().Invoke();
}

Rect Screen::safeArea() {
  const ScreenState& s = State();
  if (s.safeArea.width <= 0 || s.safeArea.height <= 0) return {0, 0, float(s.width), float(s.height)};
  return s.safeArea;
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

Event<>& Screen::resized() {
  static Event<> e;
  return e;
}

}  // namespace Engine
