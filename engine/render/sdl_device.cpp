#include "engine/render/sdl_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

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
    // A software renderer draws into a surface that outlives the frame; a GPU's back buffer
    // holds nothing certain after a present.
    SDL_RendererInfo info{};
    keepsPixels_ = surface_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    UpdateSize();
    MakeCaches();
  }
  ~SdlDevice() override {
    scaled_.reset();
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
    scaled_.reset();
    runs_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateSize();
    MakeCaches();
  }

  void BeginFrame(Color clear, const ClipRect& area) override {
    Flush();
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (area == ClipRect{0, 0, w_, h_}) {
      SDL_RenderClear(renderer_);
      return;
    }
    SDL_Rect r = ToSdl(area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    if (scaled_) scaled_->Trim(frame_);
  }

  bool keepsPixels() const override { return keepsPixels_; }
  bool IsOpaque(const Texture& texture) override { return textures_->IsOpaque(texture, frame_); }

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
  void MakeCaches() {
    textures_ = std::make_unique<TextureCache>(renderer_);
    runs_ = std::make_unique<TextRunCache>(renderer_, SharedFonts());
    if (keepsPixels_) scaled_ = std::make_unique<ScaledCache>(renderer_);  // software renderers only
  }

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
    // SDL's software renderer can crash or leave stray triangles when a texture is magnified or
    // stretched as triangles, so plain rectangles go through the copy path and only the rest
    // (fills, rotations, reshaped meshes) is drawn as geometry.
    size_t i = 0, n = batchIndices_.size();
    while (i < n) {
      if (i + 6 <= n && CopyQuad(&batchIndices_[i])) {
        i += 6;
        continue;
      }
      size_t end = i + 3;
      while (end < n && !(end + 6 <= n && IsAxisQuad(&batchIndices_[end]))) end += 3;
      end = std::min(end, n);
      SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
      SDL_SetTextureAlphaMod(batchTexture_, 255);
      SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                         batchIndices_.data() + i, int(end - i));

      i = end;
    }
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
  }

  // Two triangles (a, b, c), (c, d, a) over an upright rectangle of one colour, with the
  // texture mapped along the same axes.
  bool IsAxisQuad(const int* idx) const {
    if (idx[3] != idx[2] || idx[5] != idx[0]) return false;
    const SDL_Vertex* v[4] = {&batchVertices_[size_t(idx[0])], &batchVertices_[size_t(idx[1])],
                              &batchVertices_[size_t(idx[2])], &batchVertices_[size_t(idx[4])]};
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (int k = 1; k < 4; ++k)
      if (!same(v[k]->color, v[0]->color)) return false;
    // Sides alternate between vertical and horizontal, and so do the texture's.
    bool firstVertical = v[0]->position.x == v[1]->position.x;
    for (int k = 0; k < 4; ++k) {
      const SDL_Vertex& a = *v[k];
      const SDL_Vertex& b = *v[(k + 1) % 4];
      bool vertical = (k % 2 == 0) == firstVertical;
      if (vertical ? (a.position.x != b.position.x || a.tex_coord.x != b.tex_coord.x)
                   : (a.position.y != b.position.y || a.tex_coord.y != b.tex_coord.y))
        return false;
    }
    return true;
  }

  bool CopyQuad(const int* idx) {
    if (!IsAxisQuad(idx)) return false;
    const SDL_Vertex& a = batchVertices_[size_t(idx[0])];
    const SDL_Vertex& c = batchVertices_[size_t(idx[2])];
    // Edges on whole pixels, so neighbouring cells meet without gaps or overlaps.
    SDL_Rect dst = PixelRect(a.position, c.position);
    if (SDL_RectEmpty(&dst)) return true;
    // Clipped here rather than by SDL, which rounds a magnified source down to nothing.
    SDL_Rect area{0, 0, w_, h_}, shown;
    if (batchClip_) {
      SDL_Rect clip = ToSdl(*batchClip_);
      SDL_IntersectRect(&area, &clip, &area);
    }
    if (!SDL_IntersectRect(&dst, &area, &shown)) return true;
    if (batchTexture_ == textures_->White()) {
      SDL_SetRenderDrawColor(renderer_, a.color.r, a.color.g, a.color.b, a.color.a);
      // An opaque fill is a plain store; blended, SDL works out every pixel.
      if (a.color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &shown);
      if (a.color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(batchTexture_, nullptr, nullptr, &tw, &th);
    bool flipX = (a.position.x < c.position.x) != (a.tex_coord.x < c.tex_coord.x);
    bool flipY = (a.position.y < c.position.y) != (a.tex_coord.y < c.tex_coord.y);
    float u0 = std::min(a.tex_coord.x, c.tex_coord.x) * float(tw), u1 = std::max(a.tex_coord.x, c.tex_coord.x) * float(tw);
    float v0 = std::min(a.tex_coord.y, c.tex_coord.y) * float(th), v1 = std::max(a.tex_coord.y, c.tex_coord.y) * float(th);
    // A UV rect beyond the texture (a raw image's uvRect) has no one copy: leave it to geometry.
    if (u0 < -0.01f || v0 < -0.01f || u1 > float(tw) + 0.01f || v1 > float(th) + 0.01f) return false;
    SDL_Rect src = SourcePart(dst, shown, u0, u1, v0, v1, flipX, flipY);
    if (SDL_RectEmpty(&src)) return true;
    SDL_Texture* t = batchTexture_;
    uint64_t serial = scaled_ ? SerialOf(t) : 0;
    // Screen-sized pictures are left out: a copy of each would cost megabytes, and they are
    // drawn whole only when the whole screen is.
    bool small = int64_t(dst.w) * dst.h * 8 <= int64_t(w_) * h_;
    if (serial && small && (src.w != shown.w || src.h != shown.h)) {
      SDL_Rect whole = SourcePart(dst, dst, u0, u1, v0, v1, false, false);
      if (SDL_Texture* s = scaled_->Get(t, serial, whole, dst.w, dst.h, frame_)) {
        t = s;
        src = {flipX ? dst.x + dst.w - shown.x - shown.w : shown.x - dst.x,
               flipY ? dst.y + dst.h - shown.y - shown.h : shown.y - dst.y, shown.w, shown.h};
      }
    }
    SDL_SetTextureColorMod(t, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(t, a.color.a);
    // An opaque picture replaces what is below: copied without blending, it costs a memory copy.
    bool replace = a.color.a == 255 && OpaqueUpload(batchTexture_);
    if (replace) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip) SDL_RenderCopyEx(renderer_, t, &src, &shown, 0, nullptr, SDL_RendererFlip(flip));
    else SDL_RenderCopy(renderer_, t, &src, &shown);
    if (replace) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return true;
  }

  static SDL_Rect PixelRect(SDL_FPoint p, SDL_FPoint q) {
    int x0 = int(std::lround(std::min(p.x, q.x))), x1 = int(std::lround(std::max(p.x, q.x)));
    int y0 = int(std::lround(std::min(p.y, q.y))), y1 = int(std::lround(std::max(p.y, q.y)));
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // The texels (u0..u1, v0..v1 over `dst`) that land on `shown`, a part of `dst`.
  static SDL_Rect SourcePart(const SDL_Rect& dst, const SDL_Rect& shown, float u0, float u1, float v0, float v1,
                             bool flipX, bool flipY) {
    auto part = [](int d0, int dw, int s0, int sw, float t0, float t1, bool flip) {
      float k = (t1 - t0) / float(dw);
      float a = float(s0 - d0), b = float(s0 + sw - d0);
      if (flip) a = float(dw) - a, b = float(dw) - b, std::swap(a, b);
      int lo = int(std::lround(t0)), hi = int(std::lround(t1));
      int from = int(std::lround(t0 + a * k)), to = int(std::lround(t0 + b * k));
      // A magnified texel cut to less than one still shows, and stays inside the source.
      from = std::clamp(from, lo, std::max(lo, hi - 1));
      to = std::clamp(to, from + 1, std::max(from + 1, hi));
      return std::pair{from, to - from};
    };
    auto [sx, sw] = part(dst.x, dst.w, shown.x, shown.w, u0, u1, flipX);
    auto [sy, sh] = part(dst.y, dst.h, shown.y, shown.h, v0, v1, flipY);
    return {sx, sy, sw, sh};
  }

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  int w_ = 0, h_ = 0;
  bool keepsPixels_ = false;
  int64_t frame_ = 0;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRunCache> runs_;
  std::unique_ptr<ScaledCache> scaled_;
  SDL_Texture* batchTexture_ = nullptr;
  std::optional<ClipRect> batchClip_;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace

namespace {

// Without a GPU's render node, SDL's accelerated renderer is GL drawn on the CPU, which costs
// tens of megabytes of driver and is slower than SDL's own software renderer.
bool HasGpu() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

}  // namespace

std::unique_ptr<RenderDevice> CreateWindowDevice(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool accelerated = (chosen && *chosen) || HasGpu();
  SDL_Renderer* r = accelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!r) {
    // Else SDL would back the window's surface with a GL texture, loading the GL driver anyway.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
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
