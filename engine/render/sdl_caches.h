#pragma once
// The SDL back end's caches: uploaded textures (and their grey and opaque copies), opened font faces with
// the shaper over them, and rendered text runs. Entries unused for a while are dropped at the
// end of a frame. Private to engine/render.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/assets/font.h"
#include "engine/assets/texture.h"
#include "engine/render/render_device.h"
#include "engine/render/text_layout.h"

namespace Engine::Sdl {

// Frames an unused entry survives.
inline constexpr int64_t kKeepFrames = 120;

class TextureCache {
 public:
  // `readable`: uploads whose texels can be read back through SDL_LockTexture (a software
  // renderer's streaming textures are its own surfaces).
  TextureCache(SDL_Renderer* r, bool readable) : renderer_(r), readable_(readable) {}
  ~TextureCache();
  // Null when the picture cannot be decoded (logged once per texture version).
  SDL_Texture* Get(const Texture& texture, Shading shading, int64_t frame);
  SDL_Texture* White();
  // Whether the decoded picture has no pixel short of full alpha.
  bool IsOpaque(const Texture& texture, int64_t frame);
  void Trim(int64_t frame);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int64_t used = 0;
    bool opaque = false;
  };
  Entry& Find(const Texture& texture, Shading shading, int64_t frame);
  SDL_Texture* Upload(const Texture& texture, Shading shading, bool& opaque);
  SDL_Texture* UploadInPlace(const Texture& texture, Shading shading, bool& opaque);
  SDL_Renderer* renderer_;
  bool readable_;
  std::map<std::pair<uint64_t, Shading>, Entry> entries_;
  SDL_Texture* white_ = nullptr;
};

// Pictures a software renderer draws at another size than their own, scaled once: a copy
// without scaling is several times faster. Sources are the TextureCache's, named by its serial.
class ScaledCache {
 public:
  explicit ScaledCache(SDL_Renderer* r) : renderer_(r) {}
  ~ScaledCache();
  // `texture`'s `src` texels at `width` x `height`; null when it cannot be made.
  SDL_Texture* Get(SDL_Texture* texture, uint64_t serial, const SDL_Rect& src, int width, int height, int64_t frame);
  void Trim(int64_t frame);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int64_t used = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::tuple<uint64_t, int, int, int, int, int, int>, Entry> entries_;
};

// The serial the TextureCache gives each upload (0 for other textures), and whether that
// upload has no pixel short of full alpha.
uint64_t SerialOf(SDL_Texture* texture);
bool OpaqueUpload(SDL_Texture* texture);

class FontCache final : public TextShaper {
 public:
  FontCache();
  ~FontCache() override;
  // Null when the face cannot be opened (logged once).
  TTF_Font* Open(const FontFace& face, int px);
  // Sets the shaping state of a face before it measures or draws.
  TTF_Font* Prepare(const Font& font, int face, int px, const std::string& script, bool rtl);

  bool HasGlyph(const Font& font, int face, char32_t cp) override;
  float Advance(const Font& font, int face, int px, const std::string& utf8, const std::string& script,
                bool rtl) override;
  LineMetrics Metrics(const Font& font, int face, int px) override;

 private:
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int, std::string, bool, std::string>, float> advances_;
};

// One set of open faces serves every device and the text measurer, headless runs included.
FontCache& SharedFonts();

class TextRunCache {
 public:
  TextRunCache(SDL_Renderer* r, FontCache& fonts) : renderer_(r), fonts_(fonts) {}
  ~TextRunCache();
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int ascent = 0;  // the baseline's distance from the top
    int64_t used = 0;
  };
  // Null texture when the run has no pixels (blank or unrenderable).
  const Rendered& Get(const Font& font, const TextRun& run, int64_t frame);
  void Trim(int64_t frame);

 private:
  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::map<std::tuple<std::string, int, int, std::string, bool, std::string>, Rendered> runs_;
};

}  // namespace Engine::Sdl
