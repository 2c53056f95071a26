// The "screenshot" window driver: no window; every frame is drawn by SDL's software renderer
// into memory at the --size given, and the last one is written to the --screenshot file.
#include "app/screenshot_file.h"
#include "app/window_driver.h"
#include "engine/core/debug.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen.h"

namespace App {
namespace {

class ScreenshotDriver final : public WindowDriver {
 public:
  bool Open(const Options& o) override {
    auto device = Engine::CreateOffscreenDevice(o.width, o.height);
    if (!device) return false;
    path_ = o.screenshot;
    Engine::Screen::SetResolution(o.width, o.height);
    Engine::Renderer::SetDevice(std::move(device));
    return true;
  }
  bool PumpEvents() override { return true; }
  void EndFrame() override {}
  bool Close() override {
    std::string png, error;
    bool ok = Engine::Renderer::EncodeScreenshot(png);
    Engine::Renderer::SetDevice(nullptr);
    if (ok && !WriteScreenshotFile(path_, png, error)) {
      Engine::Debug::LogError("cannot write the screenshot " + path_ + ": " + error);
      ok = false;
    }
    return ok;
  }
  bool realTime() const override { return false; }

 private:
  std::string path_;
};

[[maybe_unused]] const bool kRegistered =
    RegisterWindowDriver("screenshot", [] { return std::make_unique<ScreenshotDriver>(); });

}  // namespace
}  // namespace App
