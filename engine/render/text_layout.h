#pragma once
// Text layout: turns a UTF-8 text into positioned runs, each drawn with one face, size, script
// and direction. It picks a face per character from the font's fallback list, orders runs
// right to left where the Unicode bidi rules say so (ICU), breaks lines where ICU allows (words,
// CJK between characters, Thai by dictionary), applies `<size=N>` tags, alignment and line
// spacing. Measuring is the back end's (TextShaper), so layout is tested without a display.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/font.h"
#include "engine/core/math.h"

namespace Engine {

struct LineMetrics {
  float ascent = 0;    // above the baseline, positive
  float descent = 0;   // below the baseline, positive
  float lineSkip = 0;  // baseline to baseline
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;
  // Whether face `face` of `font` has a glyph for `cp`.
  virtual bool HasGlyph(const Font& font, int face, char32_t cp) = 0;
  // Width in pixels of `utf8` shaped with `script` (ISO 15924, "Arab") and direction.
  virtual float Advance(const Font& font, int face, int px, const std::string& utf8, const std::string& script,
                        bool rtl) = 0;
  virtual LineMetrics Metrics(const Font& font, int face, int px) = 0;
};

struct TextLayoutSettings {
  float fontSize = 14;  // pixels
  int hAlign = 0;       // 0 left, 1 centre, 2 right
  int vAlign = 0;       // 0 top, 1 middle, 2 bottom
  bool wrap = true;     // break lines at the box width
  bool truncate = true;  // leave out lines below the box (the first line always stays)
  float lineSpacing = 1;
  bool richText = true;  // honour <size=N>...</size>
  float tagScale = 1;    // pixels per unit of a <size=N> tag (the canvas scale)
};

struct TextRun {
  int face = 0;
  int px = 0;
  std::string text;    // logical order; the shaper reorders an RTL run itself
  std::string script;  // ISO 15924
  bool rtl = false;
  float x = 0;         // left edge, pixels from the box's left
  float baseline = 0;  // pixels down from the box's top
  float width = 0;
  float ascent = 0;    // of this run's face and size
  float descent = 0;
};

struct TextLayoutResult {
  std::vector<TextRun> runs;  // in visual order, line by line
  int lineCount = 0;
  float width = 0;   // of the widest line
  float height = 0;  // of all laid-out lines
};

// `boxWidth`/`boxHeight` in pixels.
TextLayoutResult LayoutText(const std::string& text, const Font& font, const TextLayoutSettings& settings,
                            float boxWidth, float boxHeight, TextShaper& shaper);

// The text without rich-text tags (what a player reads).
std::string StripRichText(const std::string& text);

}  // namespace Engine
