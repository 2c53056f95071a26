/*
 * Turns marked-up UTF-8 into positioned runs of uniform style. LayoutText decodes the text into
 * Char records, splits them at newlines and passes each paragraph to LayoutParagraph, which sets
 * bidi level, script and face before anything is measured, since those fields decide where runs
 * split. BreakLines then picks lines as half-open index ranges into the paragraph, and BuildLine
 * cuts each range into runs in visual order. ICU works in UTF-16 offsets, so Utf16 maps its
 * answers back to character indices. Baselines and alignment come last, once line sizes are known.
 */
#include "engine/render/text_layout.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

// One code point with the attributes that decide its run. Parsing sets cp and px; the rest is
// filled in per paragraph. An odd level means right to left.
struct Char {
  char32_t cp = 0;
  int px = 0;
  int face = 0;
  UScriptCode script = USCRIPT_LATIN;
  uint8_t level = 0;
};

std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  int32_t i = 0, n = int32_t(s.size());
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  while (i < n) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    // U8_NEXT gives a negative value for malformed bytes but still moves i forward, so the loop
    // ends and bad input shows as U+FFFD.
    out.push_back(c < 0 ? 0xFFFD : char32_t(c));
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  uint8_t buf[4];
  int32_t len = 0;
  UBool error = false;
  U8_APPEND(buf, len, 4, UChar32(cp), error);
  if (!error) out.append(reinterpret_cast<const char*>(buf), size_t(len));
}

// A `<size=N>` or `</size>` tag at `at`; the tag's length, 0 when there is none.
size_t SizeTag(const std::vector<char32_t>& t, size_t at, bool& open, float& size) {
  static const std::u32string openTag = U"<size=", closeTag = U"</size>";
  auto startsWith = [&](const std::u32string& tag) {
    return at + tag.size() <= t.size() && std::equal(tag.begin(), tag.end(), t.begin() + long(at));
  };
  if (startsWith(closeTag)) {
    open = false;
    return closeTag.size();
  }
  if (!startsWith(openTag)) return 0;
  std::string digits;
  size_t i = at + openTag.size();
  for (; i < t.size() && t[i] != U'>'; ++i) {
    if (!(t[i] >= U'0' && t[i] <= U'9') && t[i] != U'.') return 0;
    digits.push_back(char(t[i]));
  }
  // An unterminated or empty tag is no tag: returning 0 makes the caller keep its characters as
  // visible text, as it does for a size that is not a number.
  if (i >= t.size() || digits.empty()) return 0;
  open = true;
  size = std::strtof(digits.c_str(), nullptr);
  return i + 1 - at;
}

// Characters with their pixel size; tags removed.
std::vector<Char> ParseRichText(const std::string& text, const TextLayoutSettings& s) {
  std::vector<char32_t> cps = DecodeUtf8(text);
  // The bottom entry is the base size, rounded to the nearest pixel (14.5 gives 15). It is never
  // popped, so a stray closing tag disappears without effect.
  std::vector<int> sizes{int(s.fontSize + 0.5f)};
  std::vector<Char> out;
  for (size_t i = 0; i < cps.size();) {
    bool open = false;
    float size = 0;
    size_t tag = s.richText ? SizeTag(cps, i, open, size) : 0;
    if (tag) {
      if (open) sizes.push_back(std::max(1, int(size * s.tagScale + 0.5f)));
      else if (sizes.size() > 1) sizes.pop_back();
      i += tag;
      continue;
    }
    out.push_back({cps[i], sizes.back()});
    ++i;
  }
  return out;
}

bool IsSpace(char32_t cp) { return cp == U'\t' || u_isUWhiteSpace(UChar32(cp)); }

// UTF-16 copy of a paragraph and, per code unit, the index of its character.
struct Utf16 {
  std::vector<UChar> units;
  std::vector<int> charOf;
  explicit Utf16(const std::vector<Char>& chars) {
    for (size_t i = 0; i < chars.size(); ++i) {
      UChar buf[2];
      int32_t len = 0;
      U16_APPEND_UNSAFE(buf, len, UChar32(chars[i].cp));
      for (int32_t k = 0; k < len; ++k) {
        units.push_back(buf[k]);
        charOf.push_back(int(i));
      }
    }
    // One entry past the end, so the break offset at the end of the text maps to the character
    // count. For "a", an emoji that needs a surrogate pair and "b", charOf is 0, 1, 1, 2, 3.
    charOf.push_back(int(chars.size()));
  }
};

// Levels need the whole paragraph, whose direction follows its first strong character, or left to
// right if it has none. If ICU fails, levels stay 0 and the text runs left to right.
void AssignLevels(std::vector<Char>& chars, const Utf16& u) {
  UErrorCode err = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_openSized(int32_t(u.units.size()), 0, &err);
  ubidi_setPara(bidi, u.units.data(), int32_t(u.units.size()), UBIDI_DEFAULT_LTR, nullptr, &err);
  if (U_SUCCESS(err))
    for (size_t k = u.units.size(); k-- > 0;) chars[size_t(u.charOf[k])].level = ubidi_getLevelAt(bidi, int32_t(k));
  ubidi_close(bidi);
}

bool IsNeutralScript(UScriptCode s) { return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN; }

// Spaces, digits and marks take the script of their neighbours so runs stay whole.
void AssignScripts(std::vector<Char>& chars) {
  // Going forward, a neutral character copies the last real script. Leading ones have none yet and
  // stay USCRIPT_INVALID_CODE until the backward pass gives them the script that follows: in "12
  // abc" the digits become Latin that way. A paragraph of neutrals alone ends as Latin.
  UScriptCode last = USCRIPT_INVALID_CODE;
  for (Char& c : chars) {
    UErrorCode err = U_ZERO_ERROR;
    UScriptCode s = uscript_getScript(UChar32(c.cp), &err);
    if (IsNeutralScript(s)) s = last;
    else last = s;
    c.script = s;
  }
  UScriptCode next = USCRIPT_LATIN;
  for (size_t i = chars.size(); i-- > 0;) {
    if (chars[i].script == USCRIPT_INVALID_CODE) chars[i].script = next;
    else next = chars[i].script;
  }
}

void AssignFaces(std::vector<Char>& chars, const Font& font, TextShaper& shaper) {
  int faces = int(font.faces().size());
  for (size_t i = 0; i < chars.size(); ++i) {
    Char& c = chars[i];
    UErrorCode err = U_ZERO_ERROR;
    UScriptCode own = uscript_getScript(UChar32(c.cp), &err);
    // A neutral character stays on the previous face if that face can draw it, so a space between
    // fallback words does not split the run. An inherited mark stays even without a glyph, to be
    // shaped together with its base.
    if (i > 0 && IsNeutralScript(own) &&
        (own == USCRIPT_INHERITED || shaper.HasGlyph(font, chars[i - 1].face, c.cp))) {
      c.face = chars[i - 1].face;
      continue;
    }
    // The first face in list order wins; face 0 remains when none has the glyph.
    c.face = 0;
    for (int f = 0; f < faces; ++f)
      if (shaper.HasGlyph(font, f, c.cp)) {
        c.face = f;
        break;
      }
  }
}

// Break points as character indices, with both 0 and the paragraph's length included, so
// neighbouring entries bound a piece. If ICU cannot open an iterator, the whole paragraph is one
// piece.
std::vector<int> Boundaries(UBreakIteratorType type, const Utf16& u) {
  std::vector<int> out;
  UErrorCode err = U_ZERO_ERROR;
  UBreakIterator* it = ubrk_open(type, "", u.units.data(), int32_t(u.units.size()), &err);
  if (U_FAILURE(err)) return {0, u.charOf.back()};
  for (int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it)) out.push_back(u.charOf[size_t(b)]);
  ubrk_close(it);
  return out;
}

std::string ScriptName(UScriptCode s) {
  const char* n = uscript_getShortName(s);
  return n ? n : "Latn";
}

// A shaper call takes one face, size, script and direction. The full level is compared, not just
// its parity, because BuildLine reorders runs by level: 0 and 2 both read left to right but can be
// placed differently.
bool SameRun(const Char& a, const Char& b) {
  return a.face == b.face && a.px == b.px && a.script == b.script && a.level == b.level;
}

struct Measurer {
  const std::vector<Char>& chars;
  const Font& font;
  TextShaper& shaper;

  std::string Utf8(int a, int b) const {
    std::string s;
    for (int i = a; i < b; ++i) AppendUtf8(s, chars[size_t(i)].cp);
    return s;
  }
  // Sum of the runs of [a, b), each shaped on its own.
  float Width(int a, int b) const {
    float w = 0;
    for (int i = a; i < b;) {
      int j = i + 1;
      while (j < b && SameRun(chars[size_t(i)], chars[size_t(j)])) ++j;
      const Char& c = chars[size_t(i)];
      w += shaper.Advance(font, c.face, c.px, Utf8(i, j), ScriptName(c.script), c.level & 1);
      i = j;
    }
    return w;
  }
  int TrimEnd(int a, int b) const {
    while (b > a && IsSpace(chars[size_t(b - 1)].cp)) --b;
    return b;
  }
};

// Greedy filling of lines with the pieces between break opportunities.
std::vector<std::pair<int, int>> BreakLines(const Measurer& m, const std::vector<int>& breaks,
                                            const std::vector<int>& clusters, bool wrap, float maxWidth) {
  std::vector<std::pair<int, int>> lines;
  int n = int(m.chars.size());
  int lineStart = 0;
  float lineWidth = 0;
  // Adds a piece, opening a new line first if it does not fit. The test ignores the piece's
  // trailing spaces, but lineWidth counts them because the next piece comes after them. At 5
  // pixels a character in a 40 pixel box, "aaa " and "bbb " fit (20 + 15), then "ccc" would need
  // 40 + 15 and wraps.
  auto place = [&](int s, int e) {
    float trimmed = m.Width(s, m.TrimEnd(s, e));
    // The lineStart < s check keeps a line's first piece whatever its width, so a box narrower
    // than one character does not produce empty lines.
    if (wrap && lineStart < s && lineWidth + trimmed > maxWidth) {
      lines.push_back({lineStart, s});
      lineStart = s;
      lineWidth = 0;
    }
    lineWidth += m.Width(s, e);
  };
  for (size_t k = 0; k + 1 < breaks.size(); ++k) {
    int s = breaks[k], e = breaks[k + 1];
    if (wrap && m.Width(s, m.TrimEnd(s, e)) > maxWidth) {
      // A word longer than the line: break it between characters.
      for (size_t c = 0; c + 1 < clusters.size(); ++c)
        if (clusters[c] >= s && clusters[c + 1] <= e) place(clusters[c], clusters[c + 1]);
    } else {
      place(s, e);
    }
  }
  lines.push_back({lineStart, n});
  return lines;
}

struct Line {
  std::vector<TextRun> runs;
  float width = 0, ascent = 0, descent = 0, lineSkip = 0;
};

Line BuildLine(const Measurer& m, int a, int b, int basePx) {
  Line line;
  b = m.TrimEnd(a, b);
  std::vector<std::pair<int, int>> ranges;
  for (int i = a; i < b;) {
    int j = i + 1;
    while (j < b && SameRun(m.chars[size_t(i)], m.chars[size_t(j)])) ++j;
    ranges.push_back({i, j});
    i = j;
  }
  std::vector<UBiDiLevel> levels;
  for (auto [i, j] : ranges) levels.push_back(m.chars[size_t(i)].level);
  std::vector<int32_t> order(ranges.size());
  // order maps visual position to logical range. An Arabic word followed by a Latin one has levels
  // 1 and 2, which gives the order 1, 0: the Latin run is placed first, at the left.
  if (!ranges.empty()) ubidi_reorderVisual(levels.data(), int32_t(levels.size()), order.data());
  // Starting from the first character's metrics gives a line of spaces, which has no runs, its
  // height. An empty paragraph uses face 0 at the base size.
  LineMetrics empty = m.shaper.Metrics(m.font, a < int(m.chars.size()) ? m.chars[size_t(a)].face : 0,
                                       a < int(m.chars.size()) ? m.chars[size_t(a)].px : basePx);
  line.ascent = empty.ascent, line.descent = empty.descent, line.lineSkip = empty.lineSkip;
  for (int32_t v : order) {
    auto [i, j] = ranges[size_t(v)];
    const Char& c = m.chars[size_t(i)];
    TextRun run{c.face, c.px, m.Utf8(i, j), ScriptName(c.script), bool(c.level & 1), line.width, 0, 0, 0, 0};
    run.width = m.shaper.Advance(m.font, c.face, c.px, run.text, run.script, run.rtl);
    LineMetrics lm = m.shaper.Metrics(m.font, c.face, c.px);
    run.ascent = lm.ascent, run.descent = lm.descent;
    line.ascent = std::max(line.ascent, lm.ascent);
    line.descent = std::max(line.descent, lm.descent);
    line.lineSkip = std::max(line.lineSkip, lm.lineSkip);
    line.width += run.width;
    line.runs.push_back(std::move(run));
  }
  return line;
}

std::vector<Line> LayoutParagraph(std::vector<Char> chars, const Font& font, const TextLayoutSettings& s,
                                  float boxWidth, TextShaper& shaper) {
  int basePx = int(s.fontSize + 0.5f);
  if (chars.empty()) return {BuildLine({chars, font, shaper}, 0, 0, basePx)};
  Utf16 u(chars);
  AssignLevels(chars, u);
  AssignScripts(chars);
  AssignFaces(chars, font, shaper);
  Measurer m{chars, font, shaper};
  auto lines = BreakLines(m, Boundaries(UBRK_LINE, u), Boundaries(UBRK_CHARACTER, u), s.wrap, boxWidth);
  std::vector<Line> out;
  for (auto [a, b] : lines) out.push_back(BuildLine(m, a, b, basePx));
  return out;
}

}  // namespace

std::string StripRichText(const std::string& text) {
  TextLayoutSettings s;
  std::string out;
  for (const Char& c : ParseRichText(text, s)) AppendUtf8(out, c.cp);
  return out;
}

TextLayoutResult LayoutText(const std::string& text, const Font& font, const TextLayoutSettings& settings,
                            float boxWidth, float boxHeight, TextShaper& shaper) {
  TextLayoutResult result;
  if (font.faces().empty()) return result;
  std::vector<Line> lines;
  std::vector<Char> paragraph;
  auto flush = [&] {
    for (Line& l : LayoutParagraph(std::move(paragraph), font, settings, boxWidth, shaper)) lines.push_back(std::move(l));
    // A moved-from vector has no guaranteed content, so it is cleared before the next paragraph
    // fills it.
    paragraph.clear();
  };
  for (const Char& c : ParseRichText(text, settings)) {
    if (c.cp == U'\n') flush();
    else if (c.cp != U'\r') paragraph.push_back(c);
  }
  // The last paragraph is flushed even if empty: empty text gives one line, and a trailing newline
  // adds a blank one.
  flush();

  float baseline = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The step uses the lower line's own skip. With ascent 8, descent 2 and skip 12, baselines are
    // 8, 20 and 32; in a box 22 high the second line ends at 22 and stays, while the third would
    // end at 34 and stops the loop.
    float next = i == 0 ? lines[i].ascent : baseline + lines[i].lineSkip * settings.lineSpacing;
    if (i > 0 && settings.truncate && next + lines[i].descent > boxHeight + 0.5f) break;
    baseline = next;
    result.height = baseline + lines[i].descent;
    result.width = std::max(result.width, lines[i].width);
    for (TextRun& r : lines[i].runs) {
      r.baseline = baseline;
      result.runs.push_back(r);
    }
    result.lineCount = int(i) + 1;
    float shift = settings.hAlign == 1 ? (boxWidth - lines[i].width) / 2 : settings.hAlign == 2 ? boxWidth - lines[i].width : 0;
    // The runs just appended are the tail of result.runs, and only they belong to this line.
    for (size_t k = result.runs.size() - lines[i].runs.size(); k < result.runs.size(); ++k) result.runs[k].x += shift;
  }
  // Negative when the text is taller than the box, so middle and bottom alignment then let it
  // overflow the top.
  float drop = settings.vAlign == 1 ? (boxHeight - result.height) / 2 : settings.vAlign == 2 ? boxHeight - result.height : 0;
  for (TextRun& r : result.runs) r.baseline += drop;
  return result;
}

}  // namespace Engine
