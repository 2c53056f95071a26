/*
 * Opens fonts, measures text and draws runs of text into textures, keeping the results so that
 * later frames do not repeat the work. Open holds one font handle per file, face index and pixel
 * size, and the other FontCache methods go through it. Direction and script are set on that shared
 * handle, so Prepare comes right before measuring or drawing. TextRunCache::Get draws a run on its
 * first request and stamps it with the frame, and Trim later destroys runs that went unused.
 */
#include <set>

#include "engine/core/debug.h"
#include "engine/render/sdl_caches.h"

namespace Engine::Sdl {
namespace {

// Glyph coverage does not depend on the size: one size answers HasGlyph for all.
constexpr int kProbeSize = 16;

void LogOnce(const std::string& message) {
  static std::set<std::string> logged;
  if (logged.insert(message).second) Debug::LogError(message);
}

}  // namespace

FontCache& SharedFonts() {
  static FontCache fonts;
  return fonts;
}

FontCache::FontCache() {
  if (!TTF_WasInit() && TTF_Init() != 0) Debug::LogError(std::string("cannot start font rendering: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* FontCache::Open(const FontFace& face, int px) {
  px = std::max(1, px);
  auto key = std::make_tuple(face.file, face.index, px);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
  if (!f) LogOnce("cannot open font " + face.file + ": " + TTF_GetError());
  // A failed open is stored as null too, so the file is not tried again at this size.
  fonts_[key] = f;
  return f;
}

TTF_Font* FontCache::Prepare(const Font& font, int face, int px, const std::string& script, bool rtl) {
  if (face < 0 || face >= int(font.faces().size())) return nullptr;
  TTF_Font* f = Open(font.faces()[size_t(face)], px);
  if (!f) return nullptr;
  // The shared handle keeps these settings until the next Prepare for the same face and size, so
  // use it before then.
  TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(f, script.c_str());
  return f;
}

bool FontCache::HasGlyph(const Font& font, int face, char32_t cp) {
  if (face < 0 || face >= int(font.faces().size())) return false;
  TTF_Font* f = Open(font.faces()[size_t(face)], kProbeSize);
  return f && TTF_GlyphIsProvided32(f, Uint32(cp)) != 0;
}

float FontCache::Advance(const Font& font, int face, int px, const std::string& utf8, const std::string& script,
                         bool rtl) {
  if (utf8.empty() || face < 0 || face >= int(font.faces().size())) return 0;
  const FontFace& ff = font.faces()[size_t(face)];
  // Script and direction are in the key because shaping can change the width of the same text.
  auto key = std::make_tuple(ff.file, ff.index, px, script, rtl, utf8);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  int w = 0, h = 0;
  TTF_Font* f = Prepare(font, face, px, script, rtl);
  if (f) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
  // Measuring every text every frame would be slow; the set of texts on screen is small.
  if (advances_.size() > 20000) advances_.clear();
  return advances_[key] = float(w);
}

LineMetrics FontCache::Metrics(const Font& font, int face, int px) {
  if (face < 0 || face >= int(font.faces().size())) return {float(px), 0, float(px)};
  TTF_Font* f = Open(font.faces()[size_t(face)], px);
  if (!f) return {float(px), 0, float(px)};
  // SDL_ttf gives the descent below the baseline as a negative number: -5 becomes 5 here.
  return {float(TTF_FontAscent(f)), float(-TTF_FontDescent(f)), float(TTF_FontLineSkip(f))};
}

TextRunCache::~TextRunCache() {
  for (auto& [key, r] : runs_)
    if (r.texture) SDL_DestroyTexture(r.texture);
}

const TextRunCache::Rendered& TextRunCache::Get(const Font& font, const TextRun& run, int64_t frame) {
  // run.face must be in range: it is used as an index before Prepare checks it.
  const FontFace& ff = font.faces()[size_t(run.face)];
  auto key = std::make_tuple(ff.file, ff.index, run.px, run.script, run.rtl, run.text);
  // A run that fails to open or draw keeps its entry without a texture, and is not retried until
  // Trim drops it.
  auto [it, fresh] = runs_.try_emplace(key);
  Rendered& r = it->second;
  r.used = frame;
  if (!fresh) return r;
  TTF_Font* f = fonts_.Prepare(font, run.face, run.px, run.script, run.rtl);
  if (!f) return r;
  // Drawn white once; each use tints it with the text's colour.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return r;
  r.texture = SDL_CreateTextureFromSurface(renderer_, s);
  r.width = s->w;
  r.height = s->h;
  r.ascent = TTF_FontAscent(f);
  SDL_FreeSurface(s);
  if (r.texture) {
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  }
  return r;
}

void TextRunCache::Trim(int64_t frame) {
  for (auto it = runs_.begin(); it != runs_.end();) {
    // An entry used exactly kKeepFrames ago stays; one frame older and it goes.
    if (frame - it->second.used > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine::Sdl
