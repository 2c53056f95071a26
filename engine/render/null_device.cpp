/*
 * Supplies a render device that remembers only its width and height: drawing calls do nothing and
 * queries give fixed answers. The class sits in an unnamed namespace, so other code gets one
 * through the factory function at the end and sees just the RenderDevice interface.
 */
#include "engine/core/debug.h"
#include "engine/render/render_device.h"

namespace Engine {
namespace {

// Headless runs: keeps the size, draws nothing.
class NullDevice final : public RenderDevice {
 public:
  NullDevice(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  void Resize(int w, int h) override { w_ = w, h_ = h; }
  void BeginFrame(Color, const ClipRect&) override {}
  void DrawTriangles(const Texture*, Shading, const std::vector<ScreenVertex>&, const std::vector<int>&,
                     const std::optional<ClipRect>&) override {}
  void DrawTextRun(const Font&, const TextRun&, const BoxToScreen&, Color, const std::optional<ClipRect>&) override {}
  void EndFrame() override {}
  bool keepsPixels() const override { return false; }
  bool IsOpaque(const Texture&) override { return false; }
  TextShaper* shaper() override { return nullptr; }
  // Leaves the caller's string untouched; Renderer::SaveScreenshot relies on the false result to
  // stop before it opens a file.
  bool EncodePng(std::string&) override {
    Debug::LogError("no picture to write: the null renderer draws nothing");
    return false;
  }
  Color32 ReadPixel(int, int) override { return {0, 0, 0, 0}; }

 private:
  int w_, h_;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateNullDevice(int width, int height) {
  return std::make_unique<NullDevice>(width, height);
}

}  // namespace Engine
