/*
 * Checks which named gesture events come out of touches and wheel turns, and in what order. The
 * fixture listens to the current GestureEvents and logs a line for each event it hears; a test
 * feeds input, steps a frame and compares the lines with the expected ones. Take also empties the
 * log, so an expectation covers only what happened since the previous Take. Touch-down events
 * repeat while a finger is held, so they are counted instead of logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pkg/gesture/GestureEvents.h"
#include "tests/pkg/gesture/GestureFixture.h"

namespace pkg::gesture {
namespace {

using Lines = std::vector<std::string>;

// Logs each named event with its finger count (and pinch or twist amount where it has one).
class GestureEventsTest : public GestureFixture {
 protected:
  GestureEventsTest() : events(GestureEvents::Current()) {
    auto on = [this](eng::UIEvent<const Gesture&>& event, std::string name) {
      // The name is captured by value because the listener runs long after this helper has
      // returned.
      event.AddListener([this, name](const Gesture& g) {
        last = g;
        log.push_back(name + " " + std::to_string(g.touchCount));
      });
    };
    on(events.OnTouchStart, "start");
    on(events.OnTouchUp, "up");
    on(events.OnTouchStart2Fingers, "start2");
    on(events.OnDragStart, "dragStart");
    on(events.OnDrag, "drag");
    on(events.OnPinch, "pinch");
    on(events.OnPinchIn, "pinchIn");
    on(events.OnPinchOut, "pinchOut");
    on(events.OnPinchEnd, "pinchEnd");
    on(events.OnTwist, "twist");
    on(events.OnTwistEnd, "twistEnd");
    events.OnTouchDown.AddListener([this](const Gesture& g) {
      ++touchDowns;
      lastDown = g;
    });
  }
  Lines Take() { return std::exchange(log, {}); }

  GestureEvents& events;
  Lines log;
  // The most recent logged event, whichever it was: after "pinch" and "pinchOut" in one frame it
  // holds the data of pinchOut.
  Gesture last, lastDown;
  int touchDowns = 0;
};

TEST_F(GestureEventsTest, OneFingerTouchesThenDragsPastTheThreshold) {
  Down(0, 100, 100);
  Frame();
  EXPECT_EQ(Take(), (Lines{"start 1"}));
  EXPECT_EQ(touchDowns, 1);
  Move(0, 130, 100);  // 30 px: still under the 50 px threshold
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(touchDowns, 2);
  EXPECT_TRUE(Near(lastDown.deltaPosition, {30, 0})) << "touch down carries the frame's move";
  // This step is only 30 px, but the finger is now 60 px from where it went down, and that total
  // is what the 50 px threshold is compared with.
  Move(0, 160, 100);
  Frame();
  EXPECT_EQ(Take(), (Lines{"dragStart 1", "drag 1"}));
  EXPECT_TRUE(Near(last.startPosition, {100, 100}));
  Frame();
  EXPECT_TRUE(Take().empty()) << "no move, no drag";
  Move(0, 170, 100);
  Frame();
  EXPECT_EQ(Take(), (Lines{"drag 1"}));
  Up(0, 170, 100);
  Frame();
  // The count is that of the fingers still down, so the last lift reports 0.
  EXPECT_EQ(Take(), (Lines{"up 0"}));
  // Five frames, the one without a move included; the frame of the lift adds none.
  EXPECT_EQ(touchDowns, 5) << "every frame the finger was down";
}

TEST_F(GestureEventsTest, TwoFingersPinchInAndOutThenEnd) {
  Down(0, 300, 600);
  Frame();
  Down(1, 400, 600);
  Frame();
  EXPECT_EQ(Take(), (Lines{"start 1", "start 2", "start2 2"}));
  Move(0, 280, 600);
  Move(1, 420, 600);  // 100 → 140 apart
  Frame();
  EXPECT_EQ(Take(), (Lines{"pinch 2", "pinchOut 2"}));
  EXPECT_NEAR(last.deltaPinch, 40, 1e-3);
  EXPECT_TRUE(Near(last.position, {350, 600}));
  Move(0, 330, 600);  // → 90 apart
  Frame();
  EXPECT_EQ(Take(), (Lines{"pinch 2", "pinchIn 2"}));
  // Going from 140 to 90 apart gives +50, not -50: the amount has no sign, and pinchIn or pinchOut
  // tells the direction.
  EXPECT_NEAR(last.deltaPinch, 50, 1e-3);
  Frame();
  EXPECT_TRUE(Take().empty()) << "still fingers neither pinch nor end the pinch";
  Up(1, 420, 600);
  Frame();
  EXPECT_EQ(Take(), (Lines{"pinchEnd 1", "up 1"}));
  // One per finger held in a frame: 1, then 2 in each of four frames, then 1 in the frame where
  // finger 1 lifts.
  EXPECT_EQ(touchDowns, 10);
}

TEST_F(GestureEventsTest, TwoFingersTwist) {
  Down(0, 300, 600);
  Down(1, 400, 600);
  Frame();
  Take();
  Move(0, 350, 550);
  Move(1, 350, 650);  // a quarter turn anticlockwise about (350, 600), same spread
  Frame();
  // The fingers stay 100 px apart, so no pinch is reported, and with two down there is no drag
  // either.
  EXPECT_EQ(Take(), (Lines{"twist 2"}));
  EXPECT_NEAR(last.twistAngle, 90, 1e-3);
  Up(0, 350, 550);
  Frame();
  // The remaining finger does not move in this frame, so the drag starts without a "drag" line.
  // There is no pinchEnd because no pinch had begun.
  EXPECT_EQ(Take(), (Lines{"dragStart 1", "twistEnd 1", "up 1"})) << "the finger left is 70 px from its start";
}

TEST_F(GestureEventsTest, TheWheelPinches) {
  engine.input().Feed(eng::InputEvent::MouseMove(375, 667));
  engine.input().Feed(eng::InputEvent::Wheel(0, 1));
  Frame();
  EXPECT_EQ(Take(), (Lines{"pinch 0", "pinchOut 0"})) << "up: as fingers spreading";
  EXPECT_NEAR(last.deltaPinch, events.wheelPinchPixels, 1e-3);
  engine.input().Feed(eng::InputEvent::Wheel(0, -2));
  Frame();
  EXPECT_EQ(Take(), (Lines{"pinch 0", "pinchIn 0"}));
  EXPECT_NEAR(last.deltaPinch, 2 * events.wheelPinchPixels, 1e-3);
  Frame();
  // Unlike still fingers, a wheel at rest ends the pinch in the first frame without a turn.
  EXPECT_EQ(Take(), (Lines{"pinchEnd 0"}));
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(GestureEventsTest, ASecondFingerEndsTheDrag) {
  Down(0, 100, 100);
  Frame();
  Move(0, 200, 100);
  Frame();
  EXPECT_EQ(Take(), (Lines{"start 1", "dragStart 1", "drag 1"}));
  Down(1, 300, 300);
  Move(0, 210, 100);
  Frame();
  // Finger 0 moves while finger 1 lands, so the pair already changes in this frame: the distance
  // shrinks from about 224 to 219 px and the line between them turns by about 2 degrees.
  EXPECT_EQ(Take(), (Lines{"start 2", "start2 2", "pinch 2", "pinchIn 2", "twist 2"}));
  Up(1, 300, 300);
  Move(0, 220, 100);
  Frame();
  EXPECT_EQ(Take(), (Lines{"dragStart 1", "drag 1", "pinchEnd 1", "twistEnd 1", "up 1"}))
      << "the first finger, already past the threshold, starts a new drag";
}

}  // namespace
}  // namespace pkg::gesture
