/*
 * Run turns a set of options into one whole program run and an exit code. It applies the options
 * and hooks the signals, then picks a driver, whose realTime() decides between the machine's
 * clock, paced by sleeping, and a manual clock stepped by the loop. The native side, the start
 * scene and the frame loop follow in that order. Whether the loop ends by its count or by a break,
 * the same shutdown runs.
 */
#include "app/app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/start_scene.h"
#include "app/test_panels.h"
#include "app/window_driver.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/platform/paths.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/screen.h"
#include "native/desktop.h"

namespace App {
namespace {

std::atomic<bool> g_interrupted{false};

// Only sets the flag. The loop looks at it before each frame, so Ctrl+C still gets the driver
// closed and the engine reset.
void OnSignal(int) { g_interrupted = true; }

bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

std::unique_ptr<WindowDriver> OpenDriver(const Options& o) {
  // A screenshot wins over headless, and its failure ends the run, while a failed window below
  // falls back to the null driver.
  if (!o.screenshot.empty()) {
    if (auto d = CreateWindowDriver("screenshot"); d && d->Open(o)) return d;
    Engine::Debug::LogError("cannot draw off-screen for the screenshot " + o.screenshot);
    return nullptr;  // a run without its picture would be no success
  }
  if (!o.headless && HasDisplay()) {
    if (auto d = CreateWindowDriver("sdl"); d && d->Open(o)) return d;
    Engine::Debug::LogWarning("no window could be opened; running headless");
  }
  auto d = CreateWindowDriver("null");
  d->Open(o);
  return d;
}

// Headless runs with a frame count step a fixed 1/60 s on a clock that starts at the real time.
std::shared_ptr<Engine::ManualTimeSource> FixedClock() {
  auto real = Engine::SystemTimeSource();
  auto clock = std::make_shared<Engine::ManualTimeSource>();
  clock->SetWallClock(real.WallNow());
  clock->SetUtcOffset(real.UtcOffsetSeconds(real.WallNow()));
  return clock;
}

// The desktop Android side answers from native/desktop.json of the first resource root that has
// one (or from $ZY_NATIVE_SETTINGS).
void InstallNativeSide() {
  const auto& roots = Engine::Resources::roots();
  // When none of the roots holds the file, the settings path is still built, from the first root
  // or from "resources".
  std::string root = roots.empty() ? "resources" : roots.front();
  for (const auto& r : roots) {
    if (std::filesystem::exists(r + "/native/desktop.json")) {
      root = r;
      break;
    }
  }
  Native::Desktop::Ins().Install({Native::Desktop::SettingsFile(root), [](const std::string& url) { Engine::UrlOpener::OpenURL(url); }});
}

// `next` is a deadline carried from frame to frame; adding to it, not to the current time, keeps
// sleep overshoot from piling up. At 50 fps it moves by 20000 microseconds; a rate of zero or less
// counts as 60 and gives 16666.
void Pace(std::chrono::steady_clock::time_point& next) {
  int fps = Engine::Application::targetFrameRate();
  next += std::chrono::microseconds(1000000 / (fps > 0 ? fps : 60));
  auto now = std::chrono::steady_clock::now();
  if (next > now) std::this_thread::sleep_until(next);
  else next = now;  // late: do not try to catch up
}

}  // namespace

int Run(const Options& o) {
  // The roots have to be set before InstallNativeSide, which searches them.
  if (!o.dataDir.empty()) Engine::Paths::SetPersistentDataPath(o.dataDir);
  if (!o.resources.empty()) Engine::Resources::SetRoots(o.resources);
  Engine::Screen::SetResolution(o.width, o.height);
  if (o.safeArea.size() == 4)
    Engine::Screen::SetSafeArea({float(o.safeArea[0]), float(o.safeArea[1]), float(o.safeArea[2]), float(o.safeArea[3])});
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  std::unique_ptr<WindowDriver> driver = OpenDriver(o);
  if (!driver) return 1;
  // Stays null in real time, which is how the loop knows whether to advance the clock or to sleep.
  std::shared_ptr<Engine::ManualTimeSource> clock;
  if (!driver->realTime()) {
    clock = FixedClock();
    Engine::Time::SetSource(clock);
  } else {
    Engine::Time::SetSource(nullptr);  // the machine's clock; nothing has set one before the first frame
  }
  InstallNativeSide();
  RegisterStartScene();
  if (o.testPanels) EnableTestPanels();
  Engine::SceneManager::LoadScene("Menu");

  auto next = std::chrono::steady_clock::now();
  // A screenshot without a frame count gets one frame. Otherwise a negative count means no limit,
  // and 0 runs no frame at all.
  int frames = o.frames < 0 && !o.screenshot.empty() ? 1 : o.frames;
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    if (!driver->PumpEvents() || g_interrupted || Engine::Application::isQuitRequested()) break;
    if (clock) clock->Advance(1.0 / 60.0);
    Engine::PlayerLoop::RunFrame();
    driver->EndFrame();
    if (!clock) Pace(next);
  }
  Engine::Application::NotifyQuit();
  // The result is kept past the engine reset, and a driver that reports failure here turns the
  // exit code into 1.
  bool written = driver->Close();
  Engine::ResetEngine();
  return written ? 0 : 1;
}

}  // namespace App
