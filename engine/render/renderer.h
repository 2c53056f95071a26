#pragma once
// Renderer: looks at every canvas (and, under them, the cameras' mesh renderers) once a frame,
// in the render phase, and draws onto the current device only where the picture changed; a frame where nothing changed draws and presents nothing.
// The device is chosen at start-up: the window's (app/), an off-screen software surface
// (screenshots, tests) or the null device (headless; the default), which skips drawing.
//   Renderer::SetDevice(CreateOffscreenDevice(540, 960));
//   world.Step();                                   // the render phase draws the frame
//   Renderer::SaveScreenshot("/tmp/shot.png");     // the last frame as a PNG
// The device follows Screen's size. An engine reset puts the null device back.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/render_device.h"

namespace Engine {

class Renderer {
 public:
  static void SetDevice(std::unique_ptr<RenderDevice> device);
  static RenderDevice& device();
  // Whether frames are drawn (false on the null device).
  static bool drawing();

  // What shows where no canvas draws.
  static Color clearColor();
  static void SetClearColor(Color c);

  // Draws what changed since the last frame drawn; the render phase calls it every frame.
  static void RenderFrame();
  // The next frame draws the whole screen (the window's pixels were lost).
  static void RedrawAll();
  // Frames that drew something, since the device was set.
  static int64_t drawnFrames();
  // The last frame drawn (one is drawn first when none was) as PNG bytes, or written to a file;
  // false, with an error log, when the device has no pixels or the file cannot be written.
  static bool EncodeScreenshot(std::string& png);
  static bool SaveScreenshot(const std::string& path);
};

}  // namespace Engine
