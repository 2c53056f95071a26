/*
 * Decodes pictures, shades them and uploads them as SDL textures, and keeps both the uploads and
 * scaled copies of them. TextureCache::Find uploads again when a texture's version changes; Upload
 * either decodes straight into a locked streaming texture or goes through an RGBA surface,
 * depending on readable_. Each upload is stamped with a fresh serial whose low bit says whether it
 * is fully opaque. ScaledCache keys its copies by a serial, so copies of a replaced upload stop
 * matching and age out in Trim.
 */
#include <SDL_image.h>


#include "engine/core/debug.h"
#include "engine/render/sdl_caches.h"

namespace Engine::Sdl {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture as decoded; raw pixels are wrapped, not copied.
Surface DecodeRaw(const Texture& t) {
  switch (t.source()) {
    case Texture::Source::File:
      return Surface(IMG_Load(t.path().c_str()));
    case Texture::Source::Encoded:
      // The final 1 makes IMG_Load_RW close the stream itself, even when decoding fails.
      return Surface(IMG_Load_RW(SDL_RWFromConstMem(t.encoded().data(), int(t.encoded().size())), 1));
    case Texture::Source::Pixels:
      if (t.width() == 0 || t.height() == 0) return nullptr;
      // The surface points into the texture's own pixel memory, so the texture must outlive it.
      // Rows are packed: a width of 10 gives a pitch of 40 bytes.
      return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.pixels().data()), t.width(),
                                                        t.height(), 32, t.width() * 4, SDL_PIXELFORMAT_RGBA32));
  }
  return nullptr;
}

// Every source as RGBA bytes (R first in memory), so grey conversion has one layout to handle.
Surface Decode(const Texture& t) {
  Surface raw = DecodeRaw(t);
  if (!raw) return nullptr;
  // Raw pixels are converted even though they already have this layout, because the conversion
  // makes a copy. Shade writes in place and would otherwise change the texture's own pixels.
  if (raw->format->format == SDL_PIXELFORMAT_RGBA32 && t.source() != Texture::Source::Pixels) return raw;
  return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void Shade(SDL_Surface* s, Shading shading) {
  if (shading == Shading::Normal) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x, p += 4) {
      if (shading == Shading::Opaque) {
        p[3] = 255;
        continue;
      }
      // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
      // 1000 = 76, and white stays 255. Alpha is left alone.
      auto l = uint8_t((p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000);
      p[0] = p[1] = p[2] = l;
    }
  }
  SDL_UnlockSurface(s);
}

bool AllOpaque(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (p[x * 4 + 3] != 255) return false;
  }
  return true;
}

std::string Describe(const Texture& t) {
  if (t.source() == Texture::Source::File) return t.path();
  return "texture \"" + t.name() + "\"";
}

// Destroys the textures of entries no frame has used for kKeepFrames.
template <class Entries>
void DropUnused(Entries& entries, int64_t frame) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.used > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

// This must run before the renderer is destroyed, since SDL_DestroyRenderer frees the renderer's
// textures itself.
TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  if (white_) SDL_DestroyTexture(white_);
}

// A software renderer's streaming texture is its own surface: the picture is decoded and
// converted straight into it, with no RGBA copy beside it while a big picture uploads.
SDL_Texture* TextureCache::UploadInPlace(const Texture& texture, Shading shading, bool& opaque) {
  Surface raw = DecodeRaw(texture);
  if (!raw) {
    Debug::LogError("cannot decode " + Describe(texture) + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, raw->w, raw->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    if (t) SDL_DestroyTexture(t);
    Debug::LogError("cannot upload " + Describe(texture) + ": " + SDL_GetError());
    return nullptr;
  }
  // Wraps the locked memory without owning it, using the texture's pitch, which may be wider than
  // the row.
  Surface into(SDL_CreateRGBSurfaceWithFormatFrom(pixels, raw->w, raw->h, 32, pitch, SDL_PIXELFORMAT_RGBA32));
  // A blit over the texture's zeroed texels converts any layout, palettes and colour keys included.
  SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_NONE);
  bool ok = into && SDL_BlitSurface(raw.get(), nullptr, into.get(), nullptr) == 0;
  raw.reset();
  if (ok) {
    // Both steps need the pixels still locked, and the opacity check comes second because shading
    // may set alpha to 255.
    Shade(into.get(), shading);
    opaque = AllOpaque(into.get());
  }
  SDL_UnlockTexture(t);
  if (!ok) {
    Debug::LogError("cannot upload " + Describe(texture) + ": " + SDL_GetError());
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return t;
}

SDL_Texture* TextureCache::Upload(const Texture& texture, Shading shading, bool& opaque) {
  opaque = false;
  SDL_Texture* t = readable_ ? UploadInPlace(texture, shading, opaque) : nullptr;
  if (!readable_) {
    Surface s = Decode(texture);
    if (!s) {
      Debug::LogError("cannot decode " + Describe(texture) + ": " + IMG_GetError());
      return nullptr;
    }
    Shade(s.get(), shading);
    opaque = AllOpaque(s.get());
    t = SDL_CreateTextureFromSurface(renderer_, s.get());
    if (!t) {
      Debug::LogError("cannot upload " + Describe(texture) + ": " + SDL_GetError());
      return nullptr;
    }
  }
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  static uint64_t serial = 0;
  // The number sits in the user data pointer and is never dereferenced. A first upload that is
  // opaque gets (1 << 1) | 1 = 3, a second with transparency gets 4, so an uploaded texture never
  // has serial 0.
  SDL_SetTextureUserData(t, reinterpret_cast<void*>((++serial << 1) | uint64_t(opaque)));
  // Cells are 96-pixel pictures shown smaller: linear filtering keeps them smooth.
  SDL_SetTextureScaleMode(t, texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return t;
}

TextureCache::Entry& TextureCache::Find(const Texture& texture, Shading shading, int64_t frame) {
  Entry& e = entries_[{texture.id(), shading}];
  e.used = frame;
  // The version is recorded even when Upload fails, so a bad picture is not decoded again each
  // frame. A new version destroys the old texture, so pointers returned earlier by Get become
  // invalid.
  if (e.version != texture.version()) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = Upload(texture, shading, e.opaque);
    e.version = texture.version();
  }
  return e;
}

SDL_Texture* TextureCache::Get(const Texture& texture, Shading shading, int64_t frame) {
  return Find(texture, shading, frame).texture;
}

bool TextureCache::IsOpaque(const Texture& texture, int64_t frame) {
  // Asking counts as a use of the normally shaded entry and may trigger its upload.
  Entry& e = Find(texture, Shading::Normal, frame);
  return e.texture && e.opaque;
}

SDL_Texture* TextureCache::White() {
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const uint8_t px[4] = {255, 255, 255, 255};
    SDL_UpdateTexture(white_, nullptr, px, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
  return white_;
}

uint64_t SerialOf(SDL_Texture* texture) { return reinterpret_cast<uint64_t>(SDL_GetTextureUserData(texture)); }
// 3 is odd, so opaque; 4 is even, so not. The texture from White carries no user data and reads as
// not opaque.
bool OpaqueUpload(SDL_Texture* texture) { return SerialOf(texture) & 1; }

ScaledCache::~ScaledCache() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ScaledCache::Get(SDL_Texture* texture, uint64_t serial, const SDL_Rect& src, int width, int height,
                              int64_t frame) {
  Entry& e = entries_[{serial, src.x, src.y, src.w, src.h, width, height}];
  e.used = frame;
  // A failed creation leaves the entry without a texture, so the next call tries again.
  if (e.texture) return e.texture;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return nullptr;
  // The target and clip are read before switching, so that drawing already under way can continue
  // afterwards.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, t);
  // Clears a tint left by an earlier draw so it is not baked into the copy. The tint is not put
  // back, so callers set theirs after this call.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // Without blending, alpha is copied as is instead of being mixed with the new target's undefined
  // contents.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, &src, nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  // The clip applies to the current target, so it is set after the old target is back; null turns
  // clipping off.
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  e.texture = t;
  return t;
}

void ScaledCache::Trim(int64_t frame) { DropUnused(entries_, frame); }

void TextureCache::Trim(int64_t frame) { DropUnused(entries_, frame); }

}  // namespace Engine::Sdl
