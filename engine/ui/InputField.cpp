/*
 * Keeps a one-line UTF-8 text that is edited at its end. Typed characters, Backspace and the
 * setters go through Set, which filters the text with Allowed, stores it, refreshes the label and
 * then, if asked, tells the listeners. Clicks, selection, submit, Return, deselection and
 * disabling start or end an edit through ActivateInputField and DeactivateInputField; the focused_
 * flag they share decides whether OnUpdateSelected reads the frame's input.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace eng {

ENG_REGISTER(InputField) { InputField::DescribeFields(b); }

namespace {

// UTF-8 continuation bytes have the top bits 10: 0xA9 & 0xC0 is 0x80, so it does not start a
// character, while 0x61 and 0xC3 do.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Backspace: the last whole character goes, all its UTF-8 bytes.
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (StartsCharacter(last)) return;
  }
}

}  // namespace

void InputField::DescribeFields(TypeBuilder<InputField>& b) {
  b.Field("text", &InputField::text_)
      .Field("contentType", &InputField::contentType_)
      .Field("characterLimit", &InputField::characterLimit_)
      .Field("textComponent", &InputField::textComponent_)
      .Field("placeholder", &InputField::placeholder_);
}

std::string InputField::Allowed(const std::string& text) const {
  std::string kept;
  int characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool starts = StartsCharacter(c);
    // Tested at a starting byte, so the last character that fits keeps its remaining bytes: with
    // limit 2, "aéb" yields "aé", three bytes.
    if (starts && characterLimit_ > 0 && characters == characterLimit_) break;
    if (contentType_ == ContentType::IntegerNumber) {
      const bool digit = c >= '0' && c <= '9';
      // Judged by what has been kept, not by position: "a-5" gives "-5" and "5-3" gives "53".
      const bool leadingMinus = c == '-' && kept.empty();
      if (!digit && !leadingMinus) continue;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      continue;  // one line: no line breaks, tabs or other control characters
    }
    kept += c;
    if (starts) ++characters;
  }
  return kept;
}

void InputField::Set(const std::string& text, bool notify) {
  std::string allowed = Allowed(text);
  // Compared after filtering, so typing a refused character changes nothing and runs no listener.
  if (allowed == text_) return;
  text_ = std::move(allowed);
  UpdateLabel();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Set(text_, true);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  Set(text_, true);
}

Text* InputField::textComponent() const { return textComponent_.get(); }

void InputField::SetTextComponent(Text* label) {
  textComponent_ = Ref<Text>(label);
  UpdateLabel();
}

Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = Ref<Graphic>(placeholder);
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.get()) label->SetText(focused_ ? text_ + kCaret : text_);
  if (Graphic* hint = placeholder_.get()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again returns early
  // instead of ending the edit twice.
  focused_ = false;
  UpdateLabel();
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
  if (!focused_) return;
  const Input& input = Engine::Current().input();
  std::string edited = text_ + input.inputString();
  // Works after the frame's characters are appended: "ab" with "c" typed in the same frame ends as
  // "ab".
  if (input.GetKeyDown(KeyCode::Backspace)) DropLastCharacter(edited);
  Set(edited, true);
  // Comes after Set so that onEndEdit receives the characters typed in this same frame.
  if (input.GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
  if (focused_) DeactivateInputField();
  else ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The described field is bound to text_ itself, not to Set, so the text is filtered here; no
  // listener is told.
  text_ = Allowed(text_);
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  onValueChanged_.RemoveAllListeners();
  onEndEdit_.RemoveAllListeners();
}

}  // namespace eng
