#pragma once
// TextHelper: shows a keyed text on its object's UI text in the language's font, again after
// every language switch. Simplified Chinese uses "Fonts/" + Font_Chinese, Traditional Chinese
// "Fonts/" + Font_ChineseTraditional (its own glyph forms), all others "Fonts/" + Font_Other;
// an empty Key leaves the template's text as it is.
#include <string>

#include "engine/core/component.h"

namespace ZyLocalization {

class TextHelper : public Engine::Behaviour {
 public:
  std::string Key;
  std::string Font_Chinese = "FZCYJT";
  std::string Font_ChineseTraditional = "FZCYJT_TC";
  std::string Font_Other = "Other";
  std::string OriginStringValue;  // the template's text, for DebugRecover

  std::string FontPath() const;
  void Refresh();
  // Debugging aids: blank the text and its font, and put the template's text back.
  void DebugClean();
  void DebugRecover();

 protected:
  void Awake() override;
};

}  // namespace ZyLocalization
