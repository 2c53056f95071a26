#include "engine/render/sdl_device.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/render/sdl_caches.h"

namespace Engine::Sdl {
namespace {

Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c, bool grey) {
  if (grey) c.r = c.g = c.b = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_Rect ToSdl(const ClipRect& c) { return {c.x, c.y, c.width, c.height}; }

// A write-only stream that appends to `out`; the caller writes the bytes and checks every step.
SDL_RWops* AppendingRW(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* c) { return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    Sint64 end = Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? end : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) {
    static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    return n;
  };
  rw->close = [](SDL_RWops* c) {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

// Draws with one SDL renderer; consecutive triangles over the same texture and clip go to SDL
// in one call, which keeps a board of hundreds of cells to a handful of calls.
class SdlDevice final : public RenderDevice {
 public:
  // `surface`, when given, is the off-screen target and owned.
  SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateSize();
    textures_ = std::make_unique<TextureCache>(renderer_);
    runs_ = std::make_unique<TextRunCache>(renderer_, SharedFonts());
  }
  ~SdlDevice() override {
    runs_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  int width() const override { return w_; }
  int height() const override { return h_; }

  void Resize(int w, int h) override {
    if (!surface_) {
      UpdateSize();
      return;
    }
    if (w == w_ && h == h_) return;
    // A software renderer is tied to its surface: build both again, with fresh caches.
    runs_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateSize();
    textures_ = std::make_unique<TextureCache>(renderer_);
    runs_ = std::make_unique<TextRunCache>(renderer_, SharedFonts());
  }

  void BeginFrame(Color clear) override {
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
  }

  void DrawTriangles(const Texture* texture, bool grey, const std::vector<ScreenVertex>& vertices,
                     const std::vector<int>& indices, const std::optional<ClipRect>& clip) override {
    if (indices.empty()) return;
    SDL_Texture* t = texture ? textures_->Get(*texture, grey, frame_) : textures_->White();
    if (!t) return;
    if (t != batchTexture_ || clip != batchClip_) Flush();
    batchTexture_ = t;
    batchClip_ = clip;
    int base = int(batchVertices_.size());
    for (const ScreenVertex& v : vertices)
      batchVertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color, grey), {v.uv.x, v.uv.y}});
    for (int i : indices) batchIndices_.push_back(base + i);
  }

  void DrawTextRun(const Font& font, const TextRun& run, const BoxToScreen& box, Color color,
                   const std::optional<ClipRect>& clip) override {
    if (run.face < 0 || run.face >= int(font.faces().size())) return;
    const TextRunCache::Rendered& r = runs_->Get(font, run, frame_);
    if (!r.texture) return;
    float top = run.baseline - float(r.ascent), left = run.x, right = run.x + float(r.width);
    float bottom = top + float(r.height);
    SDL_Color c = ToSdl(color, false);
    Vector2 corners[4] = {box.Map(left, top), box.Map(right, top), box.Map(right, bottom), box.Map(left, bottom)};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Flush();
    batchTexture_ = r.texture;
    batchClip_ = clip;
    for (int i = 0; i < 4; ++i) batchVertices_.push_back({{corners[i].x, corners[i].y}, c, {uv[i][0], uv[i][1]}});
    for (int i : {0, 1, 2, 2, 3, 0}) batchIndices_.push_back(i);
  }

  void EndFrame() override {
    Flush();
    if (!surface_) SDL_RenderPresent(renderer_);
    textures_->Trim(frame_);
    runs_->Trim(frame_);
  }

  TextShaper* shaper() override { return &SharedFonts(); }

  bool EncodePng(std::string& png) override {
    SDL_Surface* shot = surface_;
    if (!surface_) {
      shot = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    }
    png.clear();
    bool ok = IMG_SavePNG_RW(shot, AppendingRW(png), 1) == 0;
    if (!ok) Debug::LogError(std::string("cannot encode the screenshot: ") + IMG_GetError());
    if (shot != surface_) SDL_FreeSurface(shot);
    return ok;
  }

  Color32 ReadPixel(int x, int y) override {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  void UpdateSize() {
    if (SDL_GetRendererOutputSize(renderer_, &w_, &h_) != 0) w_ = h_ = 0;
  }

  void Flush() {
    if (batchIndices_.empty()) return;
    if (batchClip_) {
      SDL_Rect r = ToSdl(*batchClip_);
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                       batchIndices_.data(), int(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
  }

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  int w_ = 0, h_ = 0;
  int64_t frame_ = 0;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRunCache> runs_;
  SDL_Texture* batchTexture_ = nullptr;
  std::optional<ClipRect> batchClip_;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateWindowDevice(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Debug::LogError(std::string("cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlDevice>(r, nullptr);
}

}  // namespace Engine::Sdl

namespace Engine {

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  if (!r) {
    Debug::LogError(std::string("cannot make the off-screen renderer: ") + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return nullptr;
  }
  return std::make_unique<Sdl::SdlDevice>(r, s);
}

}  // namespace Engine
