#pragma once
// WindowDriver: the program's window and the OS around it. Each frame the driver pumps OS
// events into the engine (input, focus and minimise as Application::SetPaused, closing as the
// end of the run), and presents after the frame's render phase. Drivers register by name from
// their own .cpp; "null" (no window) is built in and used headless.
//   static const bool registered = App::RegisterWindowDriver("sdl", [] { return std::make_unique<SdlDriver>(); });
#include <functional>
#include <memory>
#include <string>

#include "app/options.h"

namespace App {

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;
  // False when no window can be had; the program then runs headless.
  virtual bool Open(const Options& options) = 0;
  // False once the window was closed.
  virtual bool PumpEvents() = 0;
  virtual void EndFrame() = 0;
  // False when the run's output (the screenshot) could not be written; the error is logged.
  virtual bool Close() = 0;
  // Whether frames follow the real clock (a window) or step a fixed time (a scripted headless run).
  virtual bool realTime() const = 0;
};

using WindowDriverFactory = std::function<std::unique_ptr<WindowDriver>()>;
bool RegisterWindowDriver(const std::string& name, WindowDriverFactory factory);
// Null when no driver of that name is registered.
std::unique_ptr<WindowDriver> CreateWindowDriver(const std::string& name);

}  // namespace App
