#include "engine/render/sdl_device.h"

#include <SDL_image.h>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cmath>
#include <filesystem>
#include <vector>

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

// One axis of a bilinear stretch: texel centres on pixel centres, edges clamped. `at` is the
// first texel of each pair, `weight` the second one's share in 1/256.
void LinearSteps(int from, int to, std::vector<int>& at, std::vector<uint32_t>& weight) {
  at.resize(size_t(to));
  weight.resize(size_t(to));
  for (int d = 0; d < to; ++d) {
    int64_t p = (int64_t(2 * d + 1) * from * 256) / (2 * to) - 128;
    if (p < 0) p = 0;
    int i = int(p >> 8);
    uint32_t f = uint32_t(p & 255);
    if (i >= from - 1) i = from - 1, f = 0;
    at[size_t(d)] = i;
    weight[size_t(d)] = f;
  }
}

// Two channels at a time in one word.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((p & 0xFF00FFu) * g + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  uint32_t ag = (((p >> 8) & 0xFF00FFu) * g + ((q >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

inline uint32_t SwapRedBlue(uint32_t v) { return (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16); }

// A bilinear magnification of 32-bit pixels, `sw` x `sh` to `dw` x `dh`, of which only the
// `w` x `h` pixels from (ox, oy) are written, to `dst`; `swap` trades red and blue.
struct Stretch {
  const uint8_t* src;
  int spitch, sw, sh;
  uint8_t* dst;
  int dpitch, dw, dh, ox, oy, w, h;
  bool swap;
};

template <bool Swap>
__attribute__((noinline)) void StretchAny(const Stretch& s) {
  std::vector<int> xAt, yAt;
  std::vector<uint32_t> xWeight, yWeight;
  LinearSteps(s.sw, s.dw, xAt, xWeight);
  LinearSteps(s.sh, s.dh, yAt, yWeight);
  // One texel more, a copy of the last, so every pair has a second texel.
  std::vector<uint32_t> row(size_t(s.sw) + 1);
  uint32_t* r = row.data();
  const int* at = xAt.data() + s.ox;
  const uint32_t* weight = xWeight.data() + s.ox;
  int rowOf = -1;
  uint32_t rowWeight = 0;
  for (int y = 0; y < s.h; ++y) {
    int i = yAt[size_t(s.oy + y)];
    uint32_t f = yWeight[size_t(s.oy + y)];
    if (i != rowOf || f != rowWeight) {
      const auto* a = reinterpret_cast<const uint32_t*>(s.src + i * s.spitch);
      const auto* b = reinterpret_cast<const uint32_t*>(s.src + std::min(i + 1, s.sh - 1) * s.spitch);
      if (f)
        for (int x = 0; x < s.sw; ++x) r[x] = Lerp(a[x], b[x], f);
      else
        std::copy(a, a + s.sw, r);
      r[s.sw] = r[s.sw - 1];
      rowOf = i, rowWeight = f;
    }
    auto* out = reinterpret_cast<uint32_t*>(s.dst + y * s.dpitch);
    for (int x = 0; x < s.w; ++x) {
      uint32_t v = Lerp(r[at[x]], r[at[x] + 1], weight[x]);
      if constexpr (Swap) v = SwapRedBlue(v);
      out[x] = v;
    }
  }
}

#ifdef __SSE2__
// Exactly twice the size, the common case of a phone-sized background on a larger screen: every
// pixel is 3/4 of its nearest texel and 1/4 of the next one over, on each axis, which byte
// averages give four pixels at a time.
inline __m128i ThreeQuarters(__m128i near, __m128i far) { return _mm_avg_epu8(near, _mm_avg_epu8(near, far)); }

inline __m128i SwapRedBlue(__m128i v) {
  const __m128i ag = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
  return _mm_or_si128(_mm_and_si128(v, ag),
                      _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low), _mm_slli_epi32(_mm_and_si128(v, low), 16)));
}

template <bool Swap>
__attribute__((noinline)) void StretchDouble(const Stretch& s) {
  // Rows of source texels with one texel of padding each side (edges repeated), rounded up to
  // whole vectors; `pairs` holds the two output pixels of every texel.
  int first = s.ox / 2, last = (s.ox + s.w - 1) / 2, n = last - first + 1, padded = (n + 3) / 4 * 4;
  std::vector<uint32_t> row(size_t(padded) + 6), pairs(size_t(padded) * 2);
  for (int y = 0; y < s.h; ++y) {
    int dy = s.oy + y, j = dy / 2, k = std::clamp(dy % 2 ? j + 1 : j - 1, 0, s.sh - 1);
    const auto* a = reinterpret_cast<const uint32_t*>(s.src + j * s.spitch);
    const auto* b = reinterpret_cast<const uint32_t*>(s.src + k * s.spitch);
    // Vertical: 3/4 of this row, 1/4 of its neighbour; texels past an edge repeat it.
    int lo = std::max(first - 1, 0), hi = std::min(first + padded + 2, s.sw), x = lo;
    uint32_t* r = row.data() + (lo - (first - 1));
    for (; x + 4 <= hi; x += 4, r += 4) {
      __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
      __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(r), ThreeQuarters(t, u));
    }
    for (; x < hi; ++x, ++r)
      *r = uint32_t(_mm_cvtsi128_si32(ThreeQuarters(_mm_cvtsi32_si128(int(a[x])), _mm_cvtsi32_si128(int(b[x])))));
    for (int i = 0; i < lo - (first - 1); ++i) row[size_t(i)] = row[size_t(lo - (first - 1))];
    for (int i = hi - (first - 1); i < padded + 3; ++i) row[size_t(i)] = row[size_t(hi - 1 - (first - 1))];
    for (int i = 0; i < padded; i += 4) {
      __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&row[size_t(i)]));
      __m128i mid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&row[size_t(i + 1)]));
      __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&row[size_t(i + 2)]));
      __m128i even = ThreeQuarters(mid, left), odd = ThreeQuarters(mid, right);
      if constexpr (Swap) even = SwapRedBlue(even), odd = SwapRedBlue(odd);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&pairs[size_t(i) * 2]), _mm_unpacklo_epi32(even, odd));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&pairs[size_t(i) * 2 + 4]), _mm_unpackhi_epi32(even, odd));
    }
    std::copy_n(pairs.data() + (s.ox - first * 2), s.w, reinterpret_cast<uint32_t*>(s.dst + y * s.dpitch));
  }
}
#endif

void StretchLinear(const Stretch& s) {
#ifdef __SSE2__
  if (s.dw == 2 * s.sw && s.dh == 2 * s.sh) return s.swap ? StretchDouble<true>(s) : StretchDouble<false>(s);
#endif
  s.swap ? StretchAny<true>(s) : StretchAny<false>(s);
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

  void DrawTriangles(const Texture* texture, Shading shading, const std::vector<ScreenVertex>& vertices,
                     const std::vector<int>& indices, const std::optional<ClipRect>& clip) override {
    if (indices.empty()) return;
    bool grey = shading == Shading::Grey;
    SDL_Texture* t = texture ? textures_->Get(*texture, shading, frame_) : textures_->White();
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
    textures_ = std::make_unique<TextureCache>(renderer_, keepsPixels_);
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
    // An opaque picture replaces what is below: copied without blending, it costs a memory copy.
    bool replace = a.color.a == 255 && OpaqueUpload(batchTexture_);
    bool plain = a.color.r == 255 && a.color.g == 255 && a.color.b == 255;
    if (replace && plain && t == batchTexture_ && !flipX && !flipY) {
      // Mapped from the whole picture, so a redrawn part of it meets the rest without a seam.
      SDL_Rect whole{int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)), int(std::lround(v1 - v0))};
      bool texels = std::abs(u0 - float(whole.x)) < 0.01f && std::abs(v0 - float(whole.y)) < 0.01f &&
                    std::abs(u1 - u0 - float(whole.w)) < 0.01f && std::abs(v1 - v0 - float(whole.h)) < 0.01f;
      if (texels && StretchInto(t, whole, dst, shown)) return true;
    }
    SDL_SetTextureColorMod(t, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(t, a.color.a);
    if (replace) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip) SDL_RenderCopyEx(renderer_, t, &src, &shown, 0, nullptr, SDL_RendererFlip(flip));
    else SDL_RenderCopy(renderer_, t, &src, &shown);
    if (replace) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return true;
  }

  // A screen-sized opaque picture magnified with linear filtering is most of a full redraw, and
  // SDL's own stretch is several times slower than this one; it writes straight into the target.
  bool StretchInto(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& shown) {
    if (!keepsPixels_ || src.w >= dst.w || src.h >= dst.h || SDL_GetRenderTarget(renderer_)) return false;
    SDL_ScaleMode mode{};
    Uint32 format = 0;
    int tw = 0, th = 0;
    if (SDL_GetTextureScaleMode(t, &mode) != 0 || mode != SDL_ScaleModeLinear) return false;
    SDL_QueryTexture(t, &format, nullptr, &tw, &th);
    if (src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th) return false;
    SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (!target || target->w != w_ || target->h != h_) return false;
    Uint32 to = target->format->format;
    // Bytes 0..2 in the other order when red and blue trade places; byte 3 stays alpha (or unused).
    bool swap = (format == SDL_PIXELFORMAT_ABGR8888 &&
                 (to == SDL_PIXELFORMAT_ARGB8888 || to == SDL_PIXELFORMAT_RGB888)) ||
                (format == SDL_PIXELFORMAT_ARGB8888 &&
                 (to == SDL_PIXELFORMAT_ABGR8888 || to == SDL_PIXELFORMAT_BGR888));
    if (!swap && (format != to || SDL_BYTESPERPIXEL(format) != 4)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(renderer_);  // what is queued lies below
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    StretchLinear({static_cast<const uint8_t*>(pixels) + src.y * pitch + src.x * 4, pitch, src.w, src.h,
                   static_cast<uint8_t*>(target->pixels) + shown.y * target->pitch + shown.x * 4, target->pitch,
                   dst.w, dst.h, shown.x - dst.x, shown.y - dst.y, shown.w, shown.h, swap});
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(t);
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
