/*
 * Drives Input with hand-made events and checks what its getters report frame by frame. Events go
 * in through Feed and wait in a queue; BeginFrame then turns them into held state, one-frame
 * edges, axes, touches and typed text. The fixture's Frame helper does both steps, so the getters
 * read after it describe the frame that took those events in. Touches also move the simulated
 * mouse by default, which is why tests about touches alone switch that off first.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/console/Console.h"

namespace eng {
namespace {

// Seconds per frame. The tap timing below depends on it: 20 quiet frames make 0.4 s.
constexpr float kDt = 0.02f;

class InputTest : public ::testing::Test {
 protected:
  // Feeds the events in the given order, then begins the frame that consumes them. Without
  // arguments it is a quiet frame: time moves on by kDt, and edges and movement from the frame
  // before run out.
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& e : events) input.Feed(e);
    input.BeginFrame(kDt);
  }
  static InputEvent TouchAt(int finger, TouchPhase phase, float x, float y) {
    return InputEvent::TouchEvent(finger, phase, x, y);
  }

  Input input;
};

// Mouse buttons and keys follow the same rules.
class ButtonRules : public InputTest, public ::testing::WithParamInterface<int> {
 protected:
  // 0: left mouse button, 1: right mouse button, 2: the Space key.
  InputEvent Down() const {
    // Whatever is not 0 or 1 means Space here, while IsDown, IsHeld and IsUp test for 2. A new
    // parameter value needs a case in all five helpers.
    switch (GetParam()) {
      case 0: return InputEvent::MouseButtonDown(0);
      case 1: return InputEvent::MouseButtonDown(1);
      default: return InputEvent::KeyDown(KeyCode::Space);
    }
  }
  InputEvent Up() const {
    switch (GetParam()) {
      case 0: return InputEvent::MouseButtonUp(0);
      case 1: return InputEvent::MouseButtonUp(1);
      default: return InputEvent::KeyUp(KeyCode::Space);
    }
  }
  bool IsDown() const { return GetParam() == 2 ? input.GetKeyDown(KeyCode::Space) : input.GetMouseButtonDown(GetParam()); }
  bool IsHeld() const { return GetParam() == 2 ? input.GetKey(KeyCode::Space) : input.GetMouseButton(GetParam()); }
  bool IsUp() const { return GetParam() == 2 ? input.GetKeyUp(KeyCode::Space) : input.GetMouseButtonUp(GetParam()); }
};

// Edges are kept apart from the held state. After a press and a release in one frame both edges
// are true though nothing is held, so a quick click is not lost.
TEST_P(ButtonRules, PressAndReleaseInOneFrameReportBoth) {
  Frame({Down(), Up()});
  EXPECT_TRUE(IsDown());
  EXPECT_TRUE(IsUp());
  EXPECT_FALSE(IsHeld());
  EXPECT_TRUE(input.anyKeyDown());
  EXPECT_FALSE(input.anyKey());

  // An edge lasts one frame, so a quiet frame clears both.
  Frame();
  EXPECT_FALSE(IsDown());
  EXPECT_FALSE(IsUp());
  EXPECT_FALSE(IsHeld());
}

TEST_P(ButtonRules, HeldAcrossFrames) {
  Frame({Down()});
  EXPECT_TRUE(IsDown());
  EXPECT_TRUE(IsHeld());
  EXPECT_TRUE(input.anyKey());

  // The quiet frame uses up the first press edge, so a down edge after the next frame could come
  // from the repeated press alone.
  Frame();
  Frame({Down()});  // a repeated press while held is no new press
  EXPECT_FALSE(IsDown());
  EXPECT_TRUE(IsHeld());
  EXPECT_FALSE(IsUp());

  Frame({Up()});
  EXPECT_TRUE(IsUp());
  EXPECT_FALSE(IsHeld());
  EXPECT_FALSE(input.anyKey());
}

TEST_P(ButtonRules, EventsFedDuringAFrameWaitForTheNext) {
  Frame();
  // Feed changes nothing that can be read except the pending count. Code asking twice within a
  // frame gets the same answer.
  input.Feed(Down());
  EXPECT_FALSE(IsHeld());
  EXPECT_EQ(input.pendingEventCount(), 1u);
  Frame();
  EXPECT_TRUE(IsDown());
}

// Runs every TEST_P above three times, once for each parameter value.
INSTANTIATE_TEST_SUITE_P(MouseAndKeys, ButtonRules, ::testing::Values(0, 1, 2));

TEST_F(InputTest, ButtonsAndKeysAreIndependent) {
  Frame({InputEvent::MouseButtonDown(1), InputEvent::KeyDown(KeyCode::A)});
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_TRUE(input.GetKey(KeyCode::A));
  EXPECT_FALSE(input.GetKey(KeyCode::B));
  // Asking for a button that does not exist answers false.
  EXPECT_FALSE(input.GetMouseButton(7));
}

// The refusal happens in Feed itself: no frame is begun here, yet the queue is empty and both
// warnings are out.
TEST_F(InputTest, InvalidButtonsAndKeysAreRefused) {
  ConsoleCapture capture;
  input.Feed(InputEvent::MouseButtonDown(3));
  input.Feed(InputEvent::KeyDown(KeyCode::None));
  EXPECT_EQ(input.pendingEventCount(), 0u);
  EXPECT_EQ(capture.Count(LogType::Warning), 2);
}

TEST_F(InputTest, MouseAxesAreThisFramesMovementTimesSensitivity) {
  // Sets the starting position, so that the next frame's movement is measured from a known point.
  Frame({InputEvent::MouseMove(100, 100)});
  Frame({InputEvent::MouseMove(110, 95), InputEvent::MouseMove(130, 80)});
  EXPECT_EQ(input.mousePosition(), (ScreenPoint{130, 80}));
  // Movement adds up over the frame: x goes 100, 110, 130, which is 30, and y goes 100, 95, 80,
  // which is -20.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 30 * Input::kMouseSensitivity);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -20 * Input::kMouseSensitivity);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), input.GetAxis("Mouse X"));

  // Movement falls back to zero without a move event, but the position stays.
  Frame();
  EXPECT_EQ(input.GetAxis("Mouse X"), 0);
  EXPECT_EQ(input.GetAxis("Mouse Y"), 0);
  EXPECT_EQ(input.mousePosition(), (ScreenPoint{130, 80}));
}

// GetAxis and GetAxisRaw share the record of names already reported: one call to each with the
// same bad name leaves one error.
TEST_F(InputTest, UnknownAxisAnswersZeroAndIsLoggedOnce) {
  ConsoleCapture capture;
  Frame({InputEvent::MouseMove(10, 10)});
  EXPECT_EQ(input.GetAxis("Mouse Z"), 0);
  EXPECT_EQ(input.GetAxisRaw("Mouse Z"), 0);
  EXPECT_EQ(capture.Count(LogType::Error), 1);
  EXPECT_TRUE(capture.Contains("Mouse Z"));
}

// Wheel events of one frame add up, 1 + 2 = 3, while keys give a direction of -1 or 1.
TEST_F(InputTest, KeyAxesAndWheel) {
  Frame({InputEvent::KeyDown(KeyCode::LeftArrow), InputEvent::KeyDown(KeyCode::W), InputEvent::Wheel(0, 1),
         InputEvent::Wheel(0, 2)});
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
  EXPECT_EQ(input.mouseScrollDelta(), (ScreenPoint{0, 3}));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 3 * Input::kMouseSensitivity);
  // LeftArrow is still held from the frame before, so the two directions cancel out. The scroll
  // delta belongs to the earlier frame and is zero again.
  Frame({InputEvent::KeyDown(KeyCode::RightArrow)});
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);  // both ways held
  EXPECT_EQ(input.mouseScrollDelta(), (ScreenPoint{0, 0}));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndDisappearsAfterEnding) {
  input.SetSimulateMouseWithTouches(false);
  Frame({TouchAt(5, TouchPhase::Began, 10, 20)});
  ASSERT_EQ(input.touchCount(), 1);
  // This is a copy that later frames do not update, so it is fetched again after each Frame call.
  Touch touch = input.GetTouch(0);
  EXPECT_EQ(touch.fingerId, 5);
  EXPECT_EQ(touch.phase, TouchPhase::Began);
  EXPECT_EQ(touch.position, (ScreenPoint{10, 20}));
  EXPECT_EQ(touch.deltaPosition, (ScreenPoint{0, 0}));
  EXPECT_EQ(touch.tapCount, 1);

  // Two moves in one frame merge into one Moved report. The delta spans the whole frame, (10, 20)
  // to (20, 30), and not just the last step of (5, 10).
  Frame({TouchAt(5, TouchPhase::Moved, 15, 20), TouchAt(5, TouchPhase::Moved, 20, 30)});
  touch = input.GetTouch(0);
  EXPECT_EQ(touch.phase, TouchPhase::Moved);
  EXPECT_EQ(touch.position, (ScreenPoint{20, 30}));
  EXPECT_EQ(touch.deltaPosition, (ScreenPoint{10, 10}));

  Frame();
  touch = input.GetTouch(0);
  EXPECT_EQ(touch.phase, TouchPhase::Stationary);
  EXPECT_EQ(touch.deltaPosition, (ScreenPoint{0, 0}));

  // An ended touch stays listed for one more frame and still carries its last movement, 22 - 20 =
  // 2. The frame after that drops it.
  Frame({TouchAt(5, TouchPhase::Ended, 22, 30)});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (ScreenPoint{2, 0}));

  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

// One touch has one phase per frame, so a tap fed whole is spread over two frames. The first
// reports Began at (10, 10) and leaves the later events waiting. The next needs no new events to
// report Ended, with the move to 12 included in its delta.
TEST_F(InputTest, TapWithinOneFrameReportsBeganThenEnded) {
  input.SetSimulateMouseWithTouches(false);
  Frame({TouchAt(1, TouchPhase::Began, 10, 10), TouchAt(1, TouchPhase::Moved, 12, 10),
         TouchAt(1, TouchPhase::Ended, 12, 10)});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, (ScreenPoint{10, 10}));

  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, (ScreenPoint{12, 10}));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (ScreenPoint{2, 0}));

  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, QuickSecondTapCountsOnAndIsKeptInOrder) {
  input.SetSimulateMouseWithTouches(false);
  // Began, Ended, Began for one finger in one frame: one edge per frame, in order.
  Frame({TouchAt(1, TouchPhase::Began, 10, 10), TouchAt(1, TouchPhase::Ended, 10, 10),
         TouchAt(1, TouchPhase::Began, 12, 10)});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // Nothing new is fed here: the queued Ended comes out now, and the second Began one frame later.
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).tapCount, 2);

  // Far away or late, the count starts over.
  Frame({TouchAt(1, TouchPhase::Ended, 12, 10)});
  // Soon after the last tap but far from it, so distance alone resets the count.
  Frame({TouchAt(1, TouchPhase::Began, 300, 300)});
  EXPECT_EQ(input.GetTouch(0).tapCount, 1);
  Frame({TouchAt(1, TouchPhase::Ended, 300, 300)});
  // The next tap lands on the same spot, so the time of about 0.4 s without a finger is what
  // resets the count.
  for (int i = 0; i < 20; ++i) Frame();
  Frame({TouchAt(1, TouchPhase::Began, 300, 300)});
  EXPECT_EQ(input.GetTouch(0).tapCount, 1);
}

// The index passed to GetTouch follows the order of arrival and is no identity. Once canceled
// finger 3 is gone, finger 8 moves from index 1 to index 0; fingerId is what stays the same.
TEST_F(InputTest, FingersKeepTheirOrderAndLeaveSeparately) {
  input.SetSimulateMouseWithTouches(false);
  Frame({TouchAt(3, TouchPhase::Began, 1, 1), TouchAt(8, TouchPhase::Began, 2, 2)});
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(1).fingerId, 8);

  Frame({TouchAt(3, TouchPhase::Canceled, 1, 1), TouchAt(8, TouchPhase::Moved, 4, 2)});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);

  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 8);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
  input.SetSimulateMouseWithTouches(false);
  input.SetMultiTouchEnabled(false);
  Frame({TouchAt(1, TouchPhase::Began, 1, 1), TouchAt(2, TouchPhase::Began, 2, 2)});
  EXPECT_EQ(input.touchCount(), 1);
  // The end of the ignored finger must be ignored too. It may neither add a touch nor disturb
  // finger 1, which stays Stationary.
  Frame({TouchAt(2, TouchPhase::Ended, 2, 2)});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TouchesDriveTheMouseWhenSimulating) {
  // Simulation is on by default; the fixture has not touched the setting.
  ASSERT_TRUE(input.simulateMouseWithTouches());
  Frame({TouchAt(1, TouchPhase::Began, 100, 200)});
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), (ScreenPoint{100, 200}));
  EXPECT_EQ(input.GetAxis("Mouse X"), 0) << "the pointer jumping to a finger is no movement";

  // A second finger does not take the pointer.
  Frame({TouchAt(2, TouchPhase::Began, 500, 500), TouchAt(1, TouchPhase::Moved, 120, 190)});
  // Finger 2 comes first in this frame's events, yet the pointer stays with finger 1, which
  // already had it. The axes follow finger 1 as well: 100 to 120 is 20, and 200 to 190 is -10.
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (ScreenPoint{120, 190}));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 20 * Input::kMouseSensitivity);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -10 * Input::kMouseSensitivity);

  Frame({TouchAt(1, TouchPhase::Ended, 120, 190)});
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));

  // Lifting finger 1 has already released the button. Finger 2 did not inherit the pointer, so its
  // own lift gives no second release.
  Frame({TouchAt(2, TouchPhase::Ended, 500, 500)});
  EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenNotSimulating) {
  input.SetSimulateMouseWithTouches(false);
  Frame({InputEvent::MouseMove(5, 5), TouchAt(1, TouchPhase::Began, 100, 200)});
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), (ScreenPoint{5, 5}));
}

// A bad index is no hard failure: the caller gets a Touch at (0, 0) and one error is logged.
TEST_F(InputTest, GetTouchOutOfRangeIsLoggedAndBlank) {
  ConsoleCapture capture;
  Frame();
  const Touch touch = input.GetTouch(0);
  EXPECT_EQ(touch.position, (ScreenPoint{0, 0}));
  EXPECT_EQ(capture.Count(LogType::Error), 1);
}

TEST_F(InputTest, ResetForgetsEverything) {
  Frame({InputEvent::MouseButtonDown(0), InputEvent::KeyDown(KeyCode::Escape), InputEvent::MouseMove(4, 4),
         TouchAt(1, TouchPhase::Began, 1, 1)});
  // This key is queued with no frame begun, so Reset has to empty the queue as well as the current
  // state.
  input.Feed(InputEvent::KeyDown(KeyCode::Return));
  input.Reset();
  EXPECT_EQ(input.pendingEventCount(), 0u);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), (ScreenPoint{0, 0}));
  // If Reset had left the Return press queued, this frame would bring it out.
  Frame();
  EXPECT_FALSE(input.GetKey(KeyCode::Return));
}

// Typed text and key presses travel separately. The Backspace between the two pieces deletes
// nothing: "12" and "木3" are simply joined, and applying the key is left to the reader of both.
// The text may hold characters outside ASCII.
TEST_F(InputTest, TypedCharactersAreTheFramesOwnInTheOrderTheyCame) {
  Frame({InputEvent::Typed("12"), InputEvent::KeyDown(KeyCode::Backspace), InputEvent::Typed("木3")});
  EXPECT_EQ(input.inputString(), "12木3");
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Backspace)) << "keys still count as keys";
  Frame();
  EXPECT_EQ(input.inputString(), "") << "gone the next frame";
  Frame({InputEvent::Typed("")});
  EXPECT_EQ(input.inputString(), "");
  input.Feed(InputEvent::Typed("9"));
  input.Reset();
  Frame();
  EXPECT_EQ(input.inputString(), "") << "a reset forgets what was queued";
}

}  // namespace
}  // namespace eng
