/*
 * Tests the counting text, the typewriter and the UTF-8 helper on a Text component, advancing the
 * clock by frames and comparing the strings shown. The effects share an object with their Text,
 * which is added and filled before Wake. Typewriter callbacks write to one log, so the order of
 * start, steps and end can be compared as a list. Frame counts rest on a test clock of 64 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/text/QvTextChange.h"
#include "ui/widgets/text/QvTypewriterEffect.h"
#include "ui/widgets/text/Utf8Text.h"

namespace widgettest {
namespace {

class TextEffectsTest : public WidgetTest {
 protected:
  template <class T>
  T* OnText(const std::string& content) {
    // The text member follows the label made last. The template keyword below is required because
    // the type of effect depends on T.
    T* effect = Sleeping<T>("Label");
    text = effect->gameObject()->template AddComponent<eng::Text>();
    text->SetText(content);
    Wake(effect);
    return effect;
  }
  eng::Text* text = nullptr;
};

TEST_F(TextEffectsTest, TextChangeCountsInTimedStepsAndEndsOnTheExactValue) {
  auto* counter = OnText<Kel::QvTextChange>("");
  counter->changeSpeed = 4;
  counter->changeTime = 0.125f;
  int closed = 0;
  std::vector<std::string> shown;
  counter->UpdateTextValue(0, 10, [&] { ++closed; });
  shown.push_back(text->text());
  for (int step = 0; step < 4; ++step) {
    Frames(8);
    shown.push_back(text->text());
  }
  // Four steps of 10 / 4 = 2.5 give 2.5, 5, 7.5 and 10, cut to whole numbers. The first shows at
  // once, the others 0.125 s or 8 frames apart. The fifth entry shows that the end value holds.
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "5", "7", "10", "10"}));
  EXPECT_EQ(closed, 1);

  counter->changeSpeed = 0;
  counter->UpdateTextValue(3, -7, [&] { ++closed; });
  EXPECT_EQ(text->text(), "-7") << "no steps: the end value at once";
  EXPECT_EQ(closed, 2);
}

class TypewriterTest : public TextEffectsTest {
 protected:
  Kel::QvTypewriterEffect* Writer(const std::string& content, int cps, bool withUpdate) {
    auto* writer = Sleeping<Kel::QvTypewriterEffect>("Label");
    text = writer->gameObject()->AddComponent<eng::Text>();
    text->SetText(content);
    writer->charsPerSecond = cps;
    writer->OnEffectStart = [this] { log.push_back("start"); };
    // Reads the text when the end runs, so the log proves the full string was already in place.
    writer->OnEffectEnd = [this] { log.push_back("end:" + text->text()); };
    if (withUpdate) writer->OnUpDate = [this] { log.push_back(text->text()); };
    Wake(writer);
    return writer;
  }
  // Frames until the end runs (or `limit`), answering how many.
  int FramesToEnd(int limit = 200) {
    // Looks at the newest log entry alone, so an end left from an earlier run would count as this
    // one; clear the log before measuring again. Gives -1 when the limit is reached.
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (!log.empty() && log.back().rfind("end:", 0) == 0) return i;
    }
    return -1;
  }
  std::vector<std::string> log;
};

TEST_F(TypewriterTest, TenCharactersAtTwentyASecondTakeHalfASecond) {
  Kel::QvTypewriterEffect* writer = Writer("0123456789", 20, true);
  EXPECT_EQ(FramesToEnd(), 32) << "with a per-step listener the end comes with the last character";
  EXPECT_EQ(log.front(), "start");
  EXPECT_EQ(log.back(), "end:0123456789");
  EXPECT_FALSE(writer->m_isActive);

  log.clear();
  Writer("0123456789", 20, false);
  // 0.5 s plus one step of 1 / 20 s is 0.55 s, or 35.2 frames, so the end falls in frame 36.
  EXPECT_EQ(FramesToEnd(), 36) << "without one the full text stays one step longer";
}

TEST_F(TypewriterTest, StepsBeforeALineBreakAreNotReported) {
  Writer("ab\ncd", 64, true);  // one character a frame
  FramesToEnd();
  // The bare "ab" is missing because a line break comes next, and the last character is reported
  // by the end alone.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "a", "ab\n", "ab\nc", "end:ab\ncd"}));
}

TEST_F(TypewriterTest, ALongFrameRevealsSeveralCharactersWithOneReport) {
  Writer("0123456789", 20, true);
  // 0.25 s at 20 characters a second reveals five characters at once.
  engine.RunFrame(0.25);
  EXPECT_EQ(text->text(), "01234");
  EXPECT_EQ(log, (std::vector<std::string>{"start", "01234"}));
}

TEST_F(TypewriterTest, ARateOfZeroIsOneCharacterASecond) {
  Kel::QvTypewriterEffect* writer = Writer("abc", 0, false);
  Frame();
  // The corrected rate is written back to the field, not just used internally.
  EXPECT_EQ(writer->charsPerSecond, 1);
  Seconds(1);
  EXPECT_EQ(text->text(), "a");
}

TEST_F(TypewriterTest, CharactersAreCodePointsNeverHalfASequence) {
  Writer("你好，世界", 4, false);
  Seconds(0.5);
  EXPECT_EQ(text->text(), "你好");
  Seconds(0.25);
  EXPECT_EQ(text->text(), "你好，");
  EXPECT_EQ(Kel::Utf8Text::Length("你好，世界"), 5u);
  EXPECT_EQ(Kel::Utf8Text::Prefix("aé€😀b", 4), "aé€😀");
  // The index counts code points: é takes two bytes, so byte 1 would still be inside it.
  EXPECT_EQ(Kel::Utf8Text::LeadByte("é\n", 1), '\n');
}

TEST_F(TypewriterTest, TheEndRunsTheSceneEventsEvenWhenOneFailsAndOnStartBeginsAgain) {
  Kel::QvTypewriterEffect* writer = Writer("hi", 64, true);
  writer->customEvt.AddListener([] { throw std::runtime_error("listener failed"); });
  FramesToEnd();
  EXPECT_EQ(log.back(), "end:hi") << "the end callback still runs";

  text->SetText("new");
  writer->OnStart();
  // Removes the earlier end:hi, which would otherwise make FramesToEnd answer 1.
  log.clear();
  EXPECT_EQ(FramesToEnd(), 3);
  EXPECT_EQ(log.back(), "end:new");
}

}  // namespace
}  // namespace widgettest
