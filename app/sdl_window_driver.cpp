// The "sdl" window driver: a resizable window drawn by the SDL renderer, its events turned into
// input, screen size changes, pause and resume, and sound through SDL_mixer.
#include <SDL.h>

#include <memory>

#include "app/window_driver.h"
#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/input/sdl_input.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_device.h"
#include "engine/ui/screen.h"

namespace App {
namespace {

class SdlWindowDriver final : public WindowDriver {
 public:
  bool Open(const Options& o) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Engine::Debug::LogWarning(std::string("no video: ") + SDL_GetError());
      return false;
    }
    window_ = SDL_CreateWindow("Minesweeper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_RESIZABLE);
    auto device = window_ ? Engine::Sdl::CreateWindowDevice(window_) : nullptr;
    if (!device) {
      Engine::Debug::LogWarning(std::string("no window: ") + SDL_GetError());
      Close();
      return false;
    }
    Engine::Screen::SetResolution(device->width(), device->height());
    Engine::Renderer::SetDevice(std::move(device));
    input_ = std::make_unique<Engine::SdlInput>();
    input_->SetScreenSize(Engine::Screen::width(), Engine::Screen::height());
    return true;
  }

  bool PumpEvents() override {
    // Never sleeping turns the screensaver off; leaving it gives back the state it had.
    bool noSleep = Engine::Screen::sleepTimeout() == Engine::Screen::NeverSleep;
    if (noSleep != screensaverOff_) {
      if (noSleep) {
        screensaverWasOn_ = SDL_IsScreenSaverEnabled();
        SDL_DisableScreenSaver();
      } else if (screensaverWasOn_) {
        SDL_EnableScreenSaver();
      }
      screensaverOff_ = noSleep;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_WINDOWEVENT) OnWindowEvent(e.window);
      else input_->HandleEvent(e);
    }
    return true;
  }

  // Opening audio can block for a tenth of a second without a sound card: it waits for the
  // first picture. Sounds asked for before then are not played.
  void EndFrame() override {
    if (!audioStarted_ && Engine::Renderer::drawnFrames() > 0) {
      Engine::AudioDevice::Start(false);
      audioStarted_ = true;
    }
  }

  bool Close() override {
    // The device draws into the window: it goes first.
    Engine::Renderer::SetDevice(nullptr);
    Engine::AudioDevice::Set(nullptr);
    input_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
  }

  bool realTime() const override { return true; }

 private:
  void OnWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        Engine::RenderDevice& d = Engine::Renderer::device();
        d.Resize(w.data1, w.data2);
        Engine::Screen::SetResolution(d.width(), d.height());
        input_->SetScreenSize(d.width(), d.height());
        break;
      }
      case SDL_WINDOWEVENT_EXPOSED:
        Engine::Renderer::RedrawAll();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!Engine::Application::isPaused()) Engine::Application::SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (Engine::Application::isPaused()) Engine::Application::SetPaused(false);
        break;
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  bool screensaverOff_ = false;
  bool screensaverWasOn_ = false;
  bool audioStarted_ = false;
  std::unique_ptr<Engine::SdlInput> input_;
};

[[maybe_unused]] const bool kRegistered =
    RegisterWindowDriver("sdl", [] { return std::make_unique<SdlWindowDriver>(); });

}  // namespace
}  // namespace App
