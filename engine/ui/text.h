#pragma once
// Text: a string drawn in the rect with a font.
//   label->text = "Победа";  label->fontSize = 40;  label->alignment = TextAnchor::MiddleCenter;
// Wrapping (horizontalOverflow Wrap breaks lines at the rect's width), line spacing (a factor of
// the font's line height), rich text (the <size=N>…</size> tag) and
// shaping (Arabic right to left, Thai, CJK) happen where the text is measured and drawn, in the
// renderer. The renderer installs a measurer so screens can ask for the text's preferred size;
// without one (before a renderer exists) both sizes are 0.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/font.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  // The size of the laid-out text in canvas units; wrapWidth <= 0 lays it out on unbroken lines.
  using Measurer = std::function<Vector2(const Text& text, float wrapWidth)>;
  static void SetMeasurer(Measurer measurer);

  // Width on unbroken lines; height wrapped at the rect's width (when wrapping).
  float preferredWidth() const;
  float preferredHeight() const;

 protected:
  void AddDrawnFields(FieldHash& h) const override;
};

}  // namespace Engine
