#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Every character is half its size wide; face 0 has only ASCII, face 1 has everything.
class FakeShaper : public TextShaper {
 public:
  bool HasGlyph(const Font&, int face, char32_t cp) override { return face == 1 || cp < 128; }
  float Advance(const Font&, int, int px, const std::string& utf8, const std::string&, bool) override {
    size_t cps = 0;
    for (unsigned char c : utf8) cps += (c & 0xC0) != 0x80;
    return float(cps) * float(px) * 0.5f;
  }
  LineMetrics Metrics(const Font&, int, int px) override { return {px * 0.8f, px * 0.2f, px * 1.2f}; }
};

Font TwoFaces() { return Font("Fonts/Test", {{"latin.ttf", 0}, {"all.ttf", 0}}); }

struct RunView {
  std::string text;
  int face;
  bool rtl;
  float x;
};
std::vector<RunView> View(const TextLayoutResult& r) {
  std::vector<RunView> out;
  for (const TextRun& run : r.runs) out.push_back({run.text, run.face, run.rtl, run.x});
  return out;
}

TEST(TextLayout, WrapsAtWordsAlignsAndSpacesLines) {
  FakeShaper shaper;
  Font font = TwoFaces();
  TextLayoutSettings s;
  s.fontSize = 10;
  s.hAlign = 1;
  s.lineSpacing = 1.5f;
  auto r = LayoutText("aaa bbb ccc", font, s, 40, 100, shaper);
  ASSERT_EQ(r.lineCount, 2);
  ASSERT_EQ(r.runs.size(), 2u);
  EXPECT_EQ(r.runs[0].text, "aaa bbb");  // the space before the break is dropped
  EXPECT_FLOAT_EQ(r.runs[0].x, 2.5f);     // (40 - 35) / 2
  EXPECT_FLOAT_EQ(r.runs[0].baseline, 8);
  EXPECT_EQ(r.runs[1].text, "ccc");
  EXPECT_FLOAT_EQ(r.runs[1].baseline, 8 + 12 * 1.5f);

  s.wrap = false;
  EXPECT_EQ(LayoutText("aaa bbb ccc", font, s, 40, 100, shaper).lineCount, 1);
}

TEST(TextLayout, FallbackFacesAndRightToLeftRuns) {
  FakeShaper shaper;
  Font font = TwoFaces();
  TextLayoutSettings s;
  s.fontSize = 10;
  // A left-to-right paragraph with an Arabic word: the word takes the fallback face and runs RTL.
  auto ltr = View(LayoutText("abc سلام", font, s, 500, 100, shaper));
  ASSERT_EQ(ltr.size(), 2u);
  EXPECT_EQ(ltr[0].text, "abc ");
  EXPECT_EQ(ltr[0].face, 0);
  EXPECT_EQ(ltr[1].text, "سلام");
  EXPECT_TRUE(ltr[1].rtl);
  EXPECT_EQ(ltr[1].face, 1);
  EXPECT_FLOAT_EQ(ltr[1].x, 20);
  // An Arabic paragraph puts the Latin word on the left.
  auto rtl = View(LayoutText("سلام abc", font, s, 500, 100, shaper));
  ASSERT_EQ(rtl.size(), 2u);
  EXPECT_EQ(rtl[0].text, "abc");
  EXPECT_FALSE(rtl[0].rtl);
  EXPECT_EQ(rtl[1].text, "سلام ");
  EXPECT_FLOAT_EQ(rtl[1].x, 15);
}

TEST(TextLayout, ThaiBreaksBetweenWordsAndCjkBetweenCharacters) {
  FakeShaper shaper;
  Font font = TwoFaces();
  TextLayoutSettings s;
  s.fontSize = 10;
  // "สวัสดี" (6 code points) + "ครับ" (4): no space between, ICU's dictionary finds the words.
  auto thai = LayoutText("สวัสดีครับ", font, s, 35, 100, shaper);
  ASSERT_EQ(thai.lineCount, 2);
  EXPECT_EQ(thai.runs[0].text, "สวัสดี");
  EXPECT_EQ(thai.runs[1].text, "ครับ");
  auto han = LayoutText("扫雷游戏", font, s, 12, 100, shaper);
  EXPECT_EQ(han.lineCount, 2);
}

TEST(TextLayout, SizeTagsTruncationAndVerticalAlignment) {
  FakeShaper shaper;
  Font font = TwoFaces();
  TextLayoutSettings s;
  s.fontSize = 10;
  s.vAlign = 2;
  auto r = LayoutText("a<size=20>b</size>c", font, s, 500, 40, shaper);
  ASSERT_EQ(r.runs.size(), 3u);
  EXPECT_EQ(r.runs[1].px, 20);
  EXPECT_FLOAT_EQ(r.runs[2].x, 5 + 10);
  EXPECT_FLOAT_EQ(r.height, 16 + 4);                 // the tall run's ascent and descent
  EXPECT_FLOAT_EQ(r.runs[0].baseline, 40 - 20 + 16);  // bottom-aligned
  EXPECT_EQ(StripRichText("a<size=20>b</size><b>c"), "ab<b>c");

  s.vAlign = 0;
  auto cut = LayoutText("one\ntwo\nthree", font, s, 500, 22, shaper);
  EXPECT_EQ(cut.lineCount, 2);  // baselines 8 and 20; the third line's bottom (34) is outside
  EXPECT_EQ(LayoutText("one\ntwo", font, s, 500, 1, shaper).lineCount, 1);  // the first stays
}

}  // namespace
}  // namespace Engine
