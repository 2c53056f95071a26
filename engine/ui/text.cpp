/*
 * Registers the text component, answers how large its string would be when laid out, and feeds its
 * look into a hash. Layout is delegated to one process-wide measurer: SetMeasurer stores it, and
 * the two preferred sizes call it with this component, giving 0 while none is set.
 */
#include "engine/ui/text.h"

#include "engine/core/registry.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// The function-local static is built on the first call, so it is ready even for static
// initializers elsewhere. It starts as an empty std::function, which tests false.
Text::Measurer& CurrentMeasurer() {
  static Text::Measurer m;
  return m;
}

}  // namespace

// Initializing this constant registers the enum names at start-up; nothing reads it. Because of
// &&, a registration that returned false would skip the ones after it.
[[maybe_unused]] static const bool kTextEnums =
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}}) &&
    RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                             {"Bold", FontStyle::Bold},
                             {"Italic", FontStyle::Italic},
                             {"BoldAndItalic", FontStyle::BoldAndItalic}}) &&
    RegisterEnum<HorizontalWrapMode>({{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}) &&
    RegisterEnum<VerticalWrapMode>({{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});

ENGINE_REGISTER(Text, "Text", Graphic) {
  t.Field("text", &Text::text);
  t.Field("font", &Text::font);
  t.Field("fontSize", &Text::fontSize);
  t.Field("fontStyle", &Text::fontStyle);
  t.Field("lineSpacing", &Text::lineSpacing);
  t.Field("supportRichText", &Text::supportRichText);
  t.Field("alignment", &Text::alignment);
  t.Field("horizontalOverflow", &Text::horizontalOverflow);
  t.Field("verticalOverflow", &Text::verticalOverflow);
}

void Text::SetMeasurer(Measurer measurer) { CurrentMeasurer() = std::move(measurer); }

float Text::preferredWidth() const {
  const Measurer& m = CurrentMeasurer();
  return m ? m(*this, 0).x : 0;
}

float Text::preferredHeight() const {
  const Measurer& m = CurrentMeasurer();
  if (!m) return 0;
  RectTransform* rt = rectTransform();
  // Stays 0, meaning unbroken lines, with Overflow or without a RectTransform.
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0;
  return m(*this, wrap).y;
}

// A new field that affects drawing must be added here too, or changing it leaves the hash as it
// was.
void Text::AddDrawnFields(FieldHash& h) const {
  Graphic::AddDrawnFields(h);
  h.Add(text);
  // The font counts by address, not by content.
  h.Add(font.get());
  h.Add(fontSize);
  h.Add(fontStyle);
  h.Add(lineSpacing);
  h.Add(supportRichText);
  h.Add(alignment);
  h.Add(horizontalOverflow);
  h.Add(verticalOverflow);
}

}  // namespace Engine
