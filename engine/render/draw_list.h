#pragma once
// DrawList: one frame's draw calls, recorded instead of drawn, so a frame can be compared with
// the one before it. The renderer draws only the parts of the screen where the two differ, and
// leaves out what an opaque full-screen picture above covers. Private to engine/render.
//   DrawList now(device, before.size());
//   DrawCanvases(now);                       // records; draws nothing
//   now.DropCovered();
//   for (ClipRect r : now.ChangedAreas(before)) now.Replay(device, clear, r);
#include <cstdint>
#include <vector>

#include "engine/render/render_device.h"

namespace Engine {

struct DrawCommand {
  const Texture* texture = nullptr;  // only while its frame is drawn
  uint64_t textureId = 0, textureVersion = 0;
  Shading shading = Shading::Normal;
  // Ranges of the list's vertex and index arrays (one allocation each for the whole frame).
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  const Font* font = nullptr;  // set for a text run; only while its frame is drawn
  FontFace face;
  TextRun run;
  BoxToScreen box;
  Color color;
  std::optional<ClipRect> clip;
  ClipRect bounds;  // the pixels it may touch
};

class DrawList final : public RenderDevice {
 public:
  // Measures text with, and takes its size from, `target`; `sizeHint` commands are expected.
  DrawList(RenderDevice& target, size_t sizeHint) : target_(target), width_(target.width()), height_(target.height()) {
    commands_.reserve(sizeHint);
  }
  size_t size() const { return commands_.size(); }

  // Drops the commands below the topmost opaque picture that covers the whole screen.
  void DropCovered();
  // Where this frame differs from `before` (the whole screen when the size differs).
  std::vector<ClipRect> ChangedAreas(const DrawList& before) const;
  // Paints `area` with `clear` and draws the commands that touch it, clipped to it.
  void Replay(RenderDevice& device, Color clear, const ClipRect& area) const;
  bool empty() const { return commands_.empty(); }
  ClipRect screen() const { return {0, 0, width(), height()}; }

  // The target's size when this frame was recorded.
  int width() const override { return width_; }
  int height() const override { return height_; }
  void Resize(int, int) override {}
  void BeginFrame(Color, const ClipRect&) override {}
  void DrawTriangles(const Texture* texture, Shading shading, const std::vector<ScreenVertex>& vertices,
                     const std::vector<int>& indices, const std::optional<ClipRect>& clip) override;
  void DrawTextRun(const Font& font, const TextRun& run, const BoxToScreen& box, Color color,
                   const std::optional<ClipRect>& clip) override;
  void EndFrame() override {}
  bool keepsPixels() const override { return false; }
  bool IsOpaque(const Texture& texture) override { return target_.IsOpaque(texture); }
  TextShaper* shaper() override { return target_.shaper(); }
  bool EncodePng(std::string&) override { return false; }
  Color32 ReadPixel(int, int) override { return {0, 0, 0, 0}; }

 private:
  bool CoversScreen(const DrawCommand& c);
  // The same picture on the same pixels: `a` of this list and `b` of `other`.
  bool Same(const DrawCommand& a, const DrawList& other, const DrawCommand& b) const;
  RenderDevice& target_;
  int width_, height_;
  std::vector<DrawCommand> commands_;
  std::vector<ScreenVertex> vertices_;
  std::vector<int> indices_;
  mutable std::vector<ScreenVertex> replayVertices_;
  mutable std::vector<int> replayIndices_;
};

}  // namespace Engine
