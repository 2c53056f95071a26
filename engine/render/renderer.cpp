/*
 * Draws a frame in two stages: meshes and canvases are first recorded into a DrawList, then the
 * areas that differ from the list shown last are replayed onto the device. One RendererState,
 * reached through State(), holds the device, that last list and the counters it was recorded
 * under, and the Renderer methods share it. A static initialiser ties RenderFrame to the render
 * phase and the return of the null device to the engine reset.
 */
#include "engine/render/renderer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/debug.h"

#include "engine/core/player_loop.h"
#include "engine/core/reset.h"
#include "engine/core/scene_changes.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_drawing.h"
#include "engine/render/sdl_caches.h"
#include "engine/ui/drawn_fields.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

struct RendererState {
  std::unique_ptr<RenderDevice> device = CreateNullDevice(Screen::width(), Screen::height());
  bool drawing = false;
  bool drawn = false;  // a frame exists to save
  int64_t drawnFrames = 0;
  Color clear{0, 0, 0, 1};
  Color lastClear{0, 0, 0, 1};
  std::unique_ptr<DrawList> last;  // what the device shows; null when unknown
  // What the canvases were made of when `last` was recorded; while both stay, so does the picture.
  uint64_t changes = 0, fields = 0, meshes = 0;
  bool unwatched = false;  // the last frame drew a mesh modifier, whose state nobody watches
};

RendererState& State() {
  static RendererState s;
  return s;
}

// Runs during static initialisation for its side effects; nothing reads the value. The
// subscription is itself static so that it outlives this lambda.
[[maybe_unused]] const bool kHooked = [] {
  static Subscription hook = PlayerLoop::AddHook(Phase::Render, [] { Renderer::RenderFrame(); });
  AddResetHandler([] { Renderer::SetDevice(nullptr); });
  // Preferred text sizes are measured with the fonts the window would draw, also headless.
  Text::SetMeasurer([](const Text& t, float wrapWidth) { return MeasureText(t, wrapWidth, Sdl::SharedFonts()); });
  return true;
}();

}  // namespace

void Renderer::SetDevice(std::unique_ptr<RenderDevice> device) {
  RendererState& s = State();
  s.last.reset();
  s.drawnFrames = 0;
  // Worked out before the next line, whose move leaves `device` null.
  s.drawing = device != nullptr;
  s.device = device ? std::move(device) : CreateNullDevice(Screen::width(), Screen::height());
  s.drawn = false;
}

RenderDevice& Renderer::device() { return *State().device; }
bool Renderer::drawing() { return State().drawing; }
Color Renderer::clearColor() { return State().clear; }
void Renderer::SetClearColor(Color c) { State().clear = c; }

void Renderer::RedrawAll() { State().last.reset(); }
int64_t Renderer::drawnFrames() { return State().drawnFrames; }

void Renderer::RenderFrame() {
  RendererState& s = State();
  if (!s.drawing) return;
  RenderDevice& d = *s.device;
  if (d.width() != Screen::width() || d.height() != Screen::height()) d.Resize(Screen::width(), Screen::height());
  uint64_t changes = SceneChanges::count(), fields = DrawnFieldsPrint(), meshes = MeshesPrint();
  // A null `last`, as after SetDevice or RedrawAll, makes this false, so the frame is recorded
  // even when no counter moved.
  bool same = s.last && !s.unwatched && changes == s.changes && fields == s.fields && meshes == s.meshes &&
              s.lastClear == s.clear &&
              s.last->width() == d.width() && s.last->height() == d.height();
  if (same) return;
  // Stored before the early return below, so a change that altered no pixel does not cause another
  // recording next frame.
  s.changes = changes;
  s.fields = fields;
  s.meshes = meshes;
  auto now = std::make_unique<DrawList>(d, s.last ? s.last->size() : 0);
  // Meshes first: every canvas draws over the cameras' pictures.
  DrawMeshes(*now);
  s.unwatched = DrawCanvases(*now);
  now->DropCovered();
  std::vector<ClipRect> areas{now->screen()};
  // With no known last picture, or with a new clear colour, the whole screen set above stays the
  // area to draw.
  if (s.last && s.lastClear == s.clear) {
    areas = now->ChangedAreas(*s.last);
    if (areas.empty()) return;
    // Such a device needs the full picture again even if one small area changed.
    if (!d.keepsPixels()) areas = {now->screen()};
  }
  for (const ClipRect& area : areas) now->Replay(d, s.clear, area);
  d.EndFrame();
  s.last = std::move(now);
  s.lastClear = s.clear;
  s.drawn = true;
  ++s.drawnFrames;
}

bool Renderer::EncodeScreenshot(std::string& png) {
  // A device set since the last frame has nothing to encode yet. On the null device RenderFrame
  // returns at once, and EncodePng then reports the failure.
  if (!State().drawn) RenderFrame();
  return State().device->EncodePng(png);
}

bool Renderer::SaveScreenshot(const std::string& path) {
  std::string png;
  if (!EncodeScreenshot(png)) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), std::streamsize(png.size()));
  // Closing flushes what is buffered, so a failed late write is caught by the check below, as is a
  // file that never opened.
  out.close();
  if (!out) Debug::LogError("cannot write the screenshot " + path + ": " + std::strerror(errno));
  return bool(out);
}

}  // namespace Engine
