/*
 * Times presses and taps on two gesture widgets and checks which callbacks come. LongTouchTest
 * writes the callbacks of QvLongTouchButton as words in log, so tests can count a kind or compare
 * the whole order; DoubleClickTest only counts. Both fixtures make the widget asleep, set its
 * callbacks and then wake it. Some of the button's state outlives a press, namely the pending
 * long-press check and m_time, so the delays between presses matter as much as the holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/gesture/QvDoubleClick.h"
#include "ui/widgets/gesture/QvLongTouchButton.h"

namespace widgettest {
namespace {

using Kel::QvLongTouchButton;

class LongTouchTest : public WidgetTest {
 protected:
  // A fresh button at the screen's centre that writes its callbacks, by kind.
  QvLongTouchButton* Button(bool withEnter = true) {
    // DestroyImmediate takes the old button away at once, so two never lie at the centre together.
    // Clearing the log after it drops anything written on the way out.
    if (button) eng::Object::DestroyImmediate(button->gameObject());
    log.clear();
    button = Sleeping<QvLongTouchButton>("Button");
    if (withEnter) button->onLongClickEnterHandler = [this](eng::GameObject* go) { Note(go, "enter"); };
    button->onLongClickExectuteHandler = [this](eng::GameObject* go) { Note(go, "repeat"); };
    button->onLongClickUpHandler = [this](eng::GameObject* go) { Note(go, "up"); };
    // The count is joined to the word: sliding off before a long press gives "exit0".
    button->onLongClickExitHandler = [this](eng::GameObject* go, int count) { Note(go, "exit" + std::to_string(count)); };
    Wake(button);
    return button;
  }
  void Note(eng::GameObject* go, const std::string& what) {
    EXPECT_EQ(go, button->gameObject());
    log.push_back(what);
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
  void Hold(double seconds) {
    Press(375, 667);
    Seconds(seconds);
    Release();
  }

  QvLongTouchButton* button = nullptr;
  std::vector<std::string> log;
};

TEST_F(LongTouchTest, ShortTapsLongPressesAndHeldPresses) {
  struct Case {
    const char* what;
    bool withEnter;
    double hold;
    int enters, ups, repeatsAtLeast, repeatsAtMost, countAfter;
  };
  // The long press is recognised somewhere between 0.3 s and 0.7 s, and "up" comes only when none
  // was reported. The third row shows that m_cnt goes up even with no listener for it.
  const Case cases[] = {
      {"tap of 0.3 s", true, 0.3, 0, 1, 0, 0, 0},
      {"press of 0.7 s", true, 0.7, 1, 0, 0, 0, 1},
      {"press of 0.7 s with no long-press listener counts as short", false, 0.7, 0, 1, 0, 0, 1},
      {"press held 2 s", true, 2.0, 1, 0, 4, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case, since m_time and a pending check would carry over from the case before.
    Button(c.withEnter);
    Hold(c.hold);
    EXPECT_EQ(Count("enter"), c.enters);
    EXPECT_EQ(Count("up"), c.ups);
    EXPECT_GE(Count("repeat"), c.repeatsAtLeast);
    EXPECT_LE(Count("repeat"), c.repeatsAtMost);
    EXPECT_EQ(button->m_cnt, c.countAfter);
    Seconds(1);  // a late check of this press finds nothing to do
    EXPECT_EQ(button->m_cnt, c.countAfter);
  }
}

TEST_F(LongTouchTest, SlidingOffCancelsThePendingLongPressAndReportsTheCount) {
  Button();
  Press(375, 667);
  Seconds(0.3);
  Move(10, 10);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"exit0"}));
  // 0.3 s + 0.5 s is past the moment of the check, which must stay silent; the release gives no
  // "up" either.
  Seconds(0.5);
  Release();
  EXPECT_EQ(log, (std::vector<std::string>{"exit0"}));
  EXPECT_EQ(button->m_cnt, 0);
}

// A release leaves the pending check in place: it falls due during the next press.
TEST_F(LongTouchTest, TheCheckOfAnEarlierTapRecognisesTheNextPressEarly) {
  Button();
  Hold(0.1);
  EXPECT_EQ(Count("up"), 1);
  Seconds(0.2);  // the second press begins about 0.3 s after the first
  Press(375, 667);
  Seconds(0.2);
  EXPECT_EQ(Count("enter"), 1) << "about 0.5 s after the first press, 0.2 s into the second";
  // The second press's own check falls due about 0.3 s after this release and must not report
  // again.
  Release();
  Seconds(0.5);
  EXPECT_EQ(Count("enter"), 1);
}

// The press timer is not reset by a new press: what a short tap left counts on.
TEST_F(LongTouchTest, TheTimeOfAShortTapCarriesIntoTheNextPress) {
  Button();
  Hold(0.3);
  EXPECT_NEAR(button->m_time, 0.3, 0.02);
  Press(375, 667);
  Seconds(0.95);  // 0.3 + 0.95 ends the first phase and passes one repeat period
  EXPECT_EQ(Count("repeat"), 1);
  Release();
}

TEST_F(LongTouchTest, DragsGoOnToTheScrollViewAround) {
  eng::Image* view = Box("View", {375, 667}, {400, 400});
  auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
  eng::RectTransform* content = Rect("Content", {200, 200}, {400, 1200}, view->gameObject());
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  eng::Image* item = Box("Item", {200, 200}, {100, 100}, content->gameObject());
  item->gameObject()->AddComponent<QvLongTouchButton>();
  // The position is read after a frame, so that any placement by the scroll view at its start does
  // not count as scrolling.
  Frame();
  const float before = content->anchoredPosition().y;
  Press(375, 667);
  // The finger rises 103 units in all, and content 1200 high in a view of 400 has room to follow.
  for (float y : {690.0f, 730.0f, 770.0f}) DragTo(375, y);
  Release();
  EXPECT_GT(content->anchoredPosition().y, before + 50);
}

class DoubleClickTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    clicker = Sleeping<Kel::QvDoubleClick>("Clicker");
    clicker->onClick = [this] { ++singles; };
    clicker->onDoubleClick = [this] { ++doubles; };
    Wake(clicker);
  }
  void Taps(int n) {
    for (int i = 0; i < n; ++i) Tap(375, 667);
  }
  Kel::QvDoubleClick* clicker = nullptr;
  int singles = 0, doubles = 0;
};

TEST_F(DoubleClickTest, OneClickWaitsForTheWindowAndMoreClicksMakeOneDoubleClick) {
  struct Case {
    int taps, singles, doubles;
  };
  // Three taps are one double click, not a double and a single: the number is judged once, when
  // the window closes.
  for (const Case& c : {Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 0, 1}}) {
    SCOPED_TRACE(c.taps);
    singles = doubles = 0;
    Taps(c.taps);
    EXPECT_EQ(singles + doubles, 0) << "nothing before the window closes";
    Seconds(0.25);
    EXPECT_EQ(singles, c.singles);
    EXPECT_EQ(doubles, c.doubles);
    // Back at 0, so the next case starts a window of its own.
    EXPECT_EQ(clicker->tap, 0);
  }
}

TEST_F(DoubleClickTest, HiddenDuringTheWindowItStillAnswersClicksLater) {
  // The window is still open when the object is hidden. The click is lost, but it must leave no
  // count or wait behind, or the later tap would not come out as a single click.
  Taps(1);
  clicker->gameObject()->SetActive(false);
  Seconds(0.5);
  clicker->gameObject()->SetActive(true);
  EXPECT_EQ(singles, 0);
  Taps(1);
  Seconds(0.25);
  EXPECT_EQ(singles, 1);
}

}  // namespace
}  // namespace widgettest
