/*
 * Drives input boxes through simulated taps, typed characters and key presses, then checks the
 * text kept, the label shown and the events sent. The fixture builds a box from an image with a
 * label and a hint, and its listeners append changes and ended edits to two shared lists as
 * name:text. Input is first fed to the engine and then a frame is run, so a check placed after a
 * helper sees the result.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

class InputFieldTest : public UIFixture {
 protected:
  // A box still focused ends its edit as it goes; the lists below must still be there.
  void TearDown() override { Object::DestroyImmediate(canvasObject); }

  // A box with its label and placeholder, as a template lays one out.
  InputField* Box(const std::string& name, Vector2 centre) {
    // The qualified call reaches the fixture's own Box, which this method hides by having the same
    // name. The image it returns is the surface a tap has to hit.
    Image* face = UIFixture::Box(name, centre, {240, 70});
    face->SetRaycastTarget(true);
    GameObject* go = face->gameObject();
    Text* hint = Rect(go, "Placeholder", {120, 35}, {220, 60})->gameObject()->AddComponent<Text>();
    hint->SetText("0");
    Text* label = Rect(go, "Text", {120, 35}, {220, 60})->gameObject()->AddComponent<Text>();
    // Both texts lie over the face. They give up raycasts so that a tap lands on the face, whose
    // object carries the InputField.
    label->SetRaycastTarget(false);
    hint->SetRaycastTarget(false);
    auto* box = go->AddComponent<InputField>();
    box->SetTextComponent(label);
    box->SetPlaceholder(hint);
    box->onValueChanged().AddListener([this, name](const std::string& t) { changes.push_back(name + ":" + t); });
    box->onEndEdit().AddListener([this, name](const std::string& t) { ends.push_back(name + ":" + t); });
    return box;
  }
  // The whole string travels as one event, so a call reports one change: Type("12") adds
  // "coins:12" and no "coins:1".
  void Type(const std::string& characters) {
    engine.input().Feed(InputEvent::Typed(characters));
    Frame();
  }
  // Down and up go in before the same frame, so the key is not still held when the next helper
  // runs.
  void Press(KeyCode key) {
    engine.input().Feed(InputEvent::KeyDown(key));
    engine.input().Feed(InputEvent::KeyUp(key));
    Frame();
  }
  // This is the text on display, which ends in the caret while the box is focused; text() does not
  // contain the caret.
  static std::string Label(const InputField* box) { return box->textComponent()->text(); }
  static bool HintShown(const InputField* box) { return box->placeholder()->enabled(); }

  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ATapFocusesTheBoxWhichTakesTypedCharactersUntilReturn) {
  InputField* box = Box("coins", {375, 900});
  EXPECT_TRUE(HintShown(box));
  Type("5");
  EXPECT_EQ(box->text(), "") << "nothing goes into a box that is not focused";

  Tap(375, 900);
  ASSERT_TRUE(box->isFocused());
  EXPECT_FALSE(HintShown(box)) << "the caret, not the hint, while focused";
  EXPECT_EQ(Label(box), InputField::kCaret);
  Type("12");
  Type("3");
  EXPECT_EQ(box->text(), "123");
  EXPECT_EQ(Label(box), std::string("123") + InputField::kCaret);
  Press(KeyCode::Backspace);
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(changes, (std::vector<std::string>{"coins:12", "coins:123", "coins:12"}));
  EXPECT_TRUE(ends.empty());

  Press(KeyCode::Return);
  EXPECT_FALSE(box->isFocused());
  EXPECT_EQ(Label(box), "12");
  EXPECT_FALSE(HintShown(box));
  EXPECT_EQ(ends, (std::vector<std::string>{"coins:12"}));
  Type("9");
  EXPECT_EQ(box->text(), "12");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndATapOnAnotherBoxMovesTheFocus) {
  InputField* coins = Box("coins", {375, 900});
  InputField* wood = Box("wood", {375, 600});
  Tap(375, 900);
  Type("7");
  Tap(375, 600);
  EXPECT_FALSE(coins->isFocused());
  EXPECT_TRUE(wood->isFocused());
  Type("8");
  EXPECT_EQ(coins->text(), "7");
  EXPECT_EQ(wood->text(), "8");
  Tap(100, 100);  // nothing there
  EXPECT_FALSE(wood->isFocused());
  // The order matters: the tap on wood ended the edit of coins, and the tap on empty canvas then
  // ended that of wood.
  EXPECT_EQ(ends, (std::vector<std::string>{"coins:7", "wood:8"}));

  wood->SetText("");
  EXPECT_TRUE(HintShown(wood)) << "empty again: the hint is back";
  coins->SetInteractable(false);
  Tap(375, 900);
  EXPECT_FALSE(coins->isFocused()) << "a box that cannot be used takes no focus";

  Tap(375, 600);
  ASSERT_TRUE(wood->isFocused());
  wood->gameObject()->SetActive(false);
  EXPECT_FALSE(wood->isFocused()) << "hidden, it ends its edit";
  EXPECT_EQ(ends.back(), "wood:");
}

TEST_F(InputFieldTest, TheContentTypeAndTheLimitDecideWhatStays) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* kept;
  };
  using T = InputField::ContentType;
  const Case cases[] = {
      {T::IntegerNumber, 0, "4x-2", "42"},  // a minus only in front
      {T::IntegerNumber, 0, "-12", "-12"},
      {T::IntegerNumber, 0, "--1", "-1"},
      {T::IntegerNumber, 3, "12345", "123"},
      {T::Standard, 0, "a\tb\nc", "abc"},  // one line
      {T::Standard, 2, "木材石", "木材"},   // characters, not bytes
  };
  InputField* box = Box("box", {375, 900});
  for (const Case& c : cases) {
    // One box serves all rows, so the text of the row before is cleared before the type and limit
    // change.
    box->SetText("");
    box->SetContentType(c.type);
    box->SetCharacterLimit(c.limit);
    Tap(375, 900);
    Type(c.typed);
    EXPECT_EQ(box->text(), c.kept) << c.typed;
    Press(KeyCode::Return);
    // The same string now comes through SetText on an unfocused box and must be filtered alike:
    // "12345" with limit 3 gives "123" both ways.
    box->SetText(c.typed);
    EXPECT_EQ(box->text(), c.kept) << c.typed << " set from code";
  }
  box->SetContentType(T::Standard);
  box->SetCharacterLimit(0);
  // Each of these characters takes three bytes in UTF-8, so removing a single byte would leave a
  // broken string.
  box->SetText("石木");
  Tap(375, 900);
  Press(KeyCode::Backspace);
  EXPECT_EQ(box->text(), "石") << "a whole character goes";
  // The last recorded change must still be the one from Backspace, since this setter does not call
  // the listeners.
  box->SetTextWithoutNotify("99");
  EXPECT_EQ(changes.back(), "box:石");
}

}  // namespace
}  // namespace eng
