/*
 * Holds the edited text and turns keyboard input into changes of it. A left click starts editing
 * and selects the field; the update event sent to the selected object then passes typed characters
 * to Type. Every change of the text goes through Set, which cuts it, skips equal text, refreshes
 * the label and notifies if asked. Return, Escape, deselecting and disabling all end editing
 * through DeactivateInputField.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// Length of a UTF-8 sequence from its first byte.
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  // A stray continuation byte counts as one, so loops stepping by this length always advance.
  return 1;
}

int Utf16Length(std::string_view s) {
  int n = 0;
  // A four-byte sequence needs a surrogate pair in UTF-16, hence two units.
  for (size_t i = 0; i < s.size(); i += SequenceLength(s[i])) n += SequenceLength(s[i]) == 4 ? 2 : 1;
  return n;
}

// The longest start of `s` whose UTF-16 length is at most `limit`.
std::string Truncate(const std::string& s, int limit) {
  size_t i = 0;
  int n = 0;
  while (i < s.size()) {
    size_t len = SequenceLength(s[i]);
    int units = len == 4 ? 2 : 1;
    // A character is never split: with limit 2, "a" followed by a four-byte character gives just
    // "a".
    if (n + units > limit) break;
    n += units;
    i += len;
  }
  return s.substr(0, i);
}

std::string DropLastCharacter(const std::string& s) {
  // Steps back over continuation bytes to just after the lead byte, which the cut then removes
  // too: for one three-byte character i goes from 3 to 1 and the cut is at 0.
  size_t i = s.size();
  while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
  return s.substr(0, i > 0 ? i - 1 : 0);
}

}  // namespace

[[maybe_unused]] static const bool kInputFieldEnums = RegisterEnum<InputField::ContentType>(
    {{"Standard", InputField::ContentType::Standard}, {"Password", InputField::ContentType::Password}});

ENGINE_REGISTER(InputField, "InputField", Selectable) {
  t.Field("textComponent", &InputField::textComponent);
  t.Field("placeholder", &InputField::placeholder);
  t.Field("contentType", &InputField::contentType);
  t.Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit);
  t.Property("text", &InputField::text, &InputField::SetTextWithoutNotify);
  t.Field("onValueChanged", &InputField::onValueChanged);
  t.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::Set(std::string text, bool notify) {
  if (characterLimit_ > 0) text = Truncate(text, characterLimit_);
  // Compared after the cut, so text differing only beyond the limit notifies nobody.
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(limit, 0);
  if (characterLimit_ > 0 && Utf16Length(text_) > characterLimit_) Set(Truncate(text_, characterLimit_), true);
}

void InputField::ActivateInputField() {
  // Returning while already focused keeps original_ as it was when editing began.
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  original_ = text_;
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not fire
  // onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Restored before editing ends, so onEndEdit receives the restored text.
    SetText(original_);
    DeactivateInputField();
  } else {
    Type(Input::inputString());
  }
  e.Use();
}

void InputField::Type(const std::string& typed) {
  // Focus is tested for each character: after "ab" and a Return, the rest of the typed string is
  // dropped.
  for (size_t i = 0; i < typed.size() && focused_;) {
    size_t len = SequenceLength(typed[i]);
    std::string ch = typed.substr(i, len);
    i += len;
    if (ch == "\b") {
      if (!text_.empty()) SetText(DropLastCharacter(text_));
    } else if (ch == "\n" || ch == "\r") {
      DeactivateInputField();
    } else if (static_cast<unsigned char>(ch[0]) >= 0x20 && ch != "\x7f") {
      // With limit 5 and 4 units used, a letter still fits but a four-byte character is refused
      // whole.
      if (characterLimit_ <= 0 || Utf16Length(text_) + Utf16Length(ch) <= characterLimit_) SetText(text_ + ch);
    }
  }
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The label, placeholder and content type are plain fields; assigning them refreshes nothing
  // until this call or the next text change.
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    if (contentType == ContentType::Password) {
      std::string stars;
      for (size_t i = 0; i < text_.size(); i += SequenceLength(text_[i])) stars += '*';
      label->text = stars;
    } else {
      label->text = text_;
    }
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace Engine
