#pragma once
// InputField: a one-line text box. A click (or a synthetic click) while interactable starts
// editing (`isFocused`); typed text is appended up to `characterLimit` (0: no limit, counted in
// UTF-16 units), Backspace removes the last character, Return ends editing, Escape ends it and
// restores the text it started with. Selecting something else ends editing too.
//   onValueChanged(text)  after every change of the text, typed or set with SetText
//   onEndEdit(text)       when editing ends
// `textComponent` shows the text, as '*' per character in Password mode; `placeholder` shows
// while the text is empty.
#include <string>

#include "engine/core/persistent_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, Password };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  PersistentEvent<std::string> onValueChanged;
  PersistentEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  int characterLimit() const { return characterLimit_; }
  // Cuts the current text down to a new, smaller limit.
  void SetCharacterLimit(int limit);
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void Type(const std::string& typed);
  void UpdateLabel();

  std::string text_;
  std::string original_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace Engine
