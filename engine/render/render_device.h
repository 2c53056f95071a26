#pragma once
// RenderDevice: what the canvas renderer needs of a back end. Two exist: the SDL one (a window,
// or an off-screen software surface for screenshots) and the null one of headless runs, which
// draws nothing and measures no text. Coordinates are screen pixels, x right, y down.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/font.h"
#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "engine/render/text_layout.h"

namespace Engine {

struct ScreenVertex {
  Vector2 position;  // pixels, y down
  Color color;
  Vector2 uv;        // v from the texture's top edge
};

// How a texture's pixels are taken: as they are, in grey (the disabled look), or with every
// alpha full (an opaque shader).
enum class Shading : uint8_t { Normal, Grey, Opaque };

struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;  // pixels, y down
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// Maps a text box's layout space (pixels, y down from its top-left) onto the screen.
struct BoxToScreen {
  Vector2 origin;  // the box's top-left
  Vector2 xAxis;   // one layout pixel to the right
  Vector2 yAxis;   // one layout pixel down
  Vector2 Map(float x, float y) const { return origin + xAxis * x + yAxis * y; }
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // A window resize reaches the device through here.
  virtual void Resize(int width, int height) = 0;

  // Starts a frame that paints `area` with `clear` and then draws over it (callers clip to it).
  virtual void BeginFrame(Color clear, const ClipRect& area) = 0;
  // Triangles over `texture` (null: plain white), its pixels taken by `shading`; `clip` limits them.
  virtual void DrawTriangles(const Texture* texture, Shading shading, const std::vector<ScreenVertex>& vertices,
                             const std::vector<int>& indices, const std::optional<ClipRect>& clip) = 0;
  // One laid-out run of text in `color`.
  virtual void DrawTextRun(const Font& font, const TextRun& run, const BoxToScreen& box, Color color,
                           const std::optional<ClipRect>& clip) = 0;
  virtual void EndFrame() = 0;
  // Whether the pixels of one frame are still there at the next, so a frame may redraw a part.
  virtual bool keepsPixels() const = 0;
  // Whether every pixel of the texture is opaque (false when unknown).
  virtual bool IsOpaque(const Texture& texture) = 0;

  // Null when this device measures no text (nothing is drawn, so nothing needs laying out).
  virtual TextShaper* shaper() = 0;
  // The last frame as PNG bytes; false (with an error log) when the device has no pixels.
  virtual bool EncodePng(std::string& png) = 0;
  // RGBA of a pixel of the last frame; clear for a device without pixels.
  virtual Color32 ReadPixel(int x, int y) = 0;
};

std::unique_ptr<RenderDevice> CreateNullDevice(int width, int height);
// SDL's software renderer over a surface in memory: needs no display. Null (with an error log)
// when SDL cannot make it.
std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height);

}  // namespace Engine
