#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Graphic;
class Text;

// A one-line text box. A tap focuses it; while focused it takes the frame's typed
// characters (Input::inputString) at its end, Backspace deletes the last character and
// Return ends the edit, as does a press anywhere else. Its text label shows the text
// (followed by a caret while focused); the placeholder shows while the text is empty and
// the box is not focused. onValueChanged runs for every change of the text, from typing
// or from code (SetTextWithoutNotify excepted); onEndEdit when an edit ends.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
  ENG_TYPE(InputField, Selectable)

 public:
  // IntegerNumber keeps digits and one leading minus sign.
  enum class ContentType { Standard = 0, IntegerNumber = 1 };
  static constexpr const char* kCaret = "|";

  const std::string& text() const { return text_; }
  // The text as the content type and the character limit let it be.
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  // At most this many characters; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  Text* textComponent() const;
  void SetTextComponent(Text* label);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  // Listeners often hold their owner; dropping them lets a closed page be freed.
  void OnDestroy() override;

  static void DescribeFields(TypeBuilder<InputField>& b);

 private:
  void Set(const std::string& text, bool notify);
  // `text` without what the content type refuses, cut at the character limit.
  std::string Allowed(const std::string& text) const;
  void UpdateLabel();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  UIEvent<const std::string&> onValueChanged_;
  UIEvent<const std::string&> onEndEdit_;
};

}  // namespace eng
