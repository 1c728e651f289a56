/*
 * Checks how touches, the mouse and the wheel become fingers, finger events and pinch or twist
 * amounts. The fixture writes the service's events into a log; tests feed input, step a frame and
 * compare the lines, whose order matters: downs first, then each finger's update or its up and
 * tap, and the gesture last. Fingers are also read directly for position, age and UI state. The
 * pinch and twist values describe the change within the latest frame, so they are read before the
 * next one is stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pkg/gesture/GestureService.h"
#include "tests/pkg/gesture/GestureFixture.h"

namespace pkg::gesture {
namespace {

using Lines = std::vector<std::string>;

// Writes every event of the service as a line: "down 0", "update 1", "up 0", "tap 0",
// "gesture 0 1" (the fingers on the screen).
class GestureServiceTest : public GestureFixture {
 protected:
  GestureServiceTest() {
    auto line = [this](const char* what) {
      // Keeps only the pointer to the text, which is enough because the callers pass string
      // literals.
      return [this, what](const FingerPtr& f) { log.push_back(std::string(what) + " " + std::to_string(f->index)); };
    };
    service->OnFingerDown.AddListener(line("down"));
    service->OnFingerUpdate.AddListener(line("update"));
    service->OnFingerUp.AddListener(line("up"));
    service->OnFingerTap.AddListener(line("tap"));
    service->OnGesture.AddListener([this](const FingerList& fingers) {
      std::string text = "gesture";
      for (const FingerPtr& f : fingers) text += " " + std::to_string(f->index);
      log.push_back(text);
    });
  }
  Lines Take() { return std::exchange(log, {}); }
  // Looks in fingers(), which still holds a finger in the frame of its lift, while GetFingers()
  // leaves it out by then. Returns null when no finger has the index.
  FingerPtr Finger(int index) const {
    for (const FingerPtr& f : service->fingers())
      if (f->index == index) return f;
    return nullptr;
  }

  Lines log;
};

TEST_F(GestureServiceTest, TwoFingersGoDownMoveAndLift) {
  Down(0, 100, 200);
  Frame();
  EXPECT_EQ(Take(), (Lines{"down 0", "update 0", "gesture 0"}));
  const FingerPtr first = Finger(0);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Down());
  // The age starts at 0 in the down frame and grows by the frame time from the next one on.
  EXPECT_EQ(first->age, 0);

  // Indices need not be consecutive: 3 is kept as it is, and the finger is listed after 0.
  Down(3, 400, 600);
  Move(0, 110, 230);
  Frame();
  EXPECT_EQ(Take(), (Lines{"down 3", "update 0", "update 3", "gesture 0 3"}));
  EXPECT_FALSE(first->Down());
  EXPECT_TRUE(Near(first->ScreenDelta(), {10, 30}));
  EXPECT_TRUE(Near(first->startScreenPosition, {100, 200}));
  EXPECT_NEAR(first->age, kFrame, 1e-6);

  Frame();  // nobody moves: the fingers stay, without moving
  EXPECT_EQ(Take(), (Lines{"update 0", "update 3", "gesture 0 3"}));
  // The delta covers one frame and falls back to zero, while the delta from the start keeps the
  // whole move.
  EXPECT_TRUE(Near(first->ScreenDelta(), {0, 0}));
  EXPECT_TRUE(Near(first->ScreenDeltaFromStart(), {10, 30}));

  Up(3, 420, 600);
  Frame();
  // Finger 3 counts as a tap because it was down for two frames and slipped only 20 px. The
  // gesture line lists just the finger that is left.
  EXPECT_EQ(Take(), (Lines{"update 0", "up 3", "tap 3", "gesture 0"}));
  const FingerPtr second = Finger(3);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->Up());
  EXPECT_TRUE(Near(second->screenPosition, {420, 600})) << "the lift's own position counts";
  EXPECT_EQ(service->GetFingers().size(), 1u);

  Up(0, 170, 230);
  Frame();
  EXPECT_EQ(Take(), (Lines{"up 0"})) << "dragged 76 px: no tap; no finger left: no gesture";
  Frame();
  EXPECT_TRUE(service->fingers().empty()) << "lifted fingers are dropped the frame after";
  EXPECT_FALSE(first->set) << "a kept finger stays valid and lifted";
  EXPECT_TRUE(Take().empty());
}

TEST_F(GestureServiceTest, TapsAreShortAndNearWhereTheyWentDown) {
  struct Case {
    const char* name;
    int heldFrames;  // frames between down and up
    float moved;     // pixels from where it went down
    eng::TouchPhase end;
    bool tap;
  };
  // The threshold is 0.2 s (12 frames of 1/60 s) and 50 pixels.
  const Case cases[] = {
      {"quick and still", 1, 0, eng::TouchPhase::Ended, true},
      {"quick with a small slip", 3, 45, eng::TouchPhase::Ended, true},
      {"quick but dragged", 3, 60, eng::TouchPhase::Ended, false},
      {"just inside the threshold", 11, 0, eng::TouchPhase::Ended, true},
      {"held too long", 14, 0, eng::TouchPhase::Ended, false},
      {"cancelled by the system", 1, 0, eng::TouchPhase::Canceled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Down(0, 300, 300);
    Frame();
    // The Frame above is already the first held one, so the lift comes heldFrames frames after the
    // down: 11 frames are 0.183 s, inside 0.2 s, and 14 are 0.233 s, outside.
    Frames(c.heldFrames - 1);
    Move(0, 300 + c.moved, 300);
    // The cancelled case is as quick and still as the first one; only the phase fed here differs,
    // and that alone rules the tap out.
    Touch(0, c.end, 300 + c.moved, 300);
    Frame();
    const Lines lines = Take();
    // Only the tap line is searched for, because the number of update lines varies with the frames
    // held.
    const bool tapped = std::find(lines.begin(), lines.end(), "tap 0") != lines.end();
    EXPECT_EQ(tapped, c.tap);
    ASSERT_TRUE(Finger(0));
    EXPECT_EQ(Finger(0)->tap, c.tap);
    Frames(30);  // let the finger go before the next case
    Take();
  }
}

TEST_F(GestureServiceTest, TheMouseIsFingerZeroWhileNoTouchIsDown) {
  engine.input().Feed(eng::InputEvent::MouseMove(50, 60));
  engine.input().Feed(eng::InputEvent::MouseButtonDown(0));
  Frame();
  engine.input().Feed(eng::InputEvent::MouseMove(80, 60));
  Frame();
  ASSERT_TRUE(Finger(0));
  EXPECT_TRUE(Near(Finger(0)->ScreenDelta(), {30, 0}));
  engine.input().Feed(eng::InputEvent::MouseButtonUp(0));
  Frame();
  // Three frames in a row: press, move, release. The move of 30 px is below the 50 px limit, so
  // the release still taps.
  EXPECT_EQ(Take(), (Lines{"down 0", "update 0", "gesture 0", "update 0", "gesture 0", "up 0", "tap 0"}));

  // A click inside one frame still shows a down frame, then lifts.
  engine.input().Feed(eng::InputEvent::MouseButtonDown(0));
  engine.input().Feed(eng::InputEvent::MouseButtonUp(0));
  Frame();
  EXPECT_EQ(Take(), (Lines{"down 0", "update 0", "gesture 0"}));
  // No new input is fed: the release from the frame before was held back and is reported now.
  Frame();
  EXPECT_EQ(Take(), (Lines{"up 0", "tap 0"}));

  // Other buttons are not fingers; turned off, the mouse is none.
  engine.input().Feed(eng::InputEvent::MouseButtonDown(1));
  Frame();
  engine.input().Feed(eng::InputEvent::MouseButtonUp(1));
  service->useMouse = false;
  engine.input().Feed(eng::InputEvent::MouseButtonDown(0));
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(GestureServiceTest, FingersGoneFromTheInputLiftWithoutATap) {
  Down(0, 100, 100);
  Down(1, 200, 100);
  Frame();
  Take();
  engine.input().Reset();  // the app lost focus: the engine forgets its touches
  Frame();
  // Both fingers were short and still enough for a tap; they get none because no touch end was
  // ever received for them.
  EXPECT_EQ(Take(), (Lines{"up 0", "up 1"}));
}

TEST_F(GestureServiceTest, PinchScaleAndRatioFromTwoFingers) {
  Down(0, 300, 600);
  Down(1, 400, 600);
  Frame();
  EXPECT_FLOAT_EQ(service->GetPinchScale(service->GetFingers()), 1) << "nothing moved yet";
  Move(0, 250, 600);
  Move(1, 450, 600);
  Frame();
  FingerList fingers = service->GetFingers();
  EXPECT_FLOAT_EQ(service->GetPinchScale(fingers), 2) << "spread from 100 to 200 px apart";
  // The ratio is the inverse of the scale: 100 / 200 here, 200 / 50 = 4 further down.
  EXPECT_FLOAT_EQ(service->GetPinchRatio(fingers), 0.5f);
  EXPECT_TRUE(Near(GestureService::GetScreenCenter(fingers), {350, 600}));
  EXPECT_NEAR(GestureService::GetTwistDegrees(fingers), 0, 1e-3);

  // Closing to 50 px apart while turning a quarter anticlockwise about the centre.
  Move(0, 350, 575);
  Move(1, 350, 625);
  Frame();
  fingers = service->GetFingers();
  // Measured against the frame before, not the start: 50 / 200 = 0.25, although the fingers went
  // down 100 px apart.
  EXPECT_FLOAT_EQ(service->GetPinchScale(fingers), 0.25f);
  EXPECT_FLOAT_EQ(service->GetPinchRatio(fingers), 4);
  EXPECT_NEAR(GestureService::GetTwistDegrees(fingers), 90, 1e-3);

  EXPECT_FLOAT_EQ(service->GetPinchScale({fingers[0]}), 1) << "one finger does not pinch";
}

TEST_F(GestureServiceTest, TheWheelPinchesUnlessTheMouseIsOverTheUI) {
  UIBox({100, 100}, {200, 200});
  engine.input().Feed(eng::InputEvent::MouseMove(375, 667));
  engine.input().Feed(eng::InputEvent::Wheel(0, 1));
  Frame();
  EXPECT_EQ(Take(), (Lines{"gesture"})) << "a turn of the wheel is a gesture without fingers";
  // The finger list is empty, so the scale comes from the wheel alone.
  EXPECT_FLOAT_EQ(service->GetPinchScale({}), 1.1f) << "up spreads";
  EXPECT_FLOAT_EQ(service->GetPinchRatio({}), 1 / 1.1f);

  engine.input().Feed(eng::InputEvent::Wheel(0, -2));
  Frame();
  // Steps multiply: two downward steps give 1 / (1.1 × 1.1) = 1 / 1.21, about 0.826.
  EXPECT_NEAR(service->GetPinchScale({}), 1 / 1.21f, 1e-6);
  EXPECT_EQ(Take(), (Lines{"gesture"}));

  Frame();
  EXPECT_FLOAT_EQ(service->GetPinchScale({}), 1) << "the wheel rests";
  EXPECT_TRUE(Take().empty());

  engine.input().Feed(eng::InputEvent::MouseMove(100, 100));
  engine.input().Feed(eng::InputEvent::Wheel(0, 1));
  Frame();
  EXPECT_TRUE(service->wheelOverGui());
  // The turn itself is still reported; only the pinch ignores it and stays at the neutral 1.
  EXPECT_FLOAT_EQ(service->wheelDelta(), 1);
  EXPECT_FLOAT_EQ(service->GetPinchScale({}), 1) << "the wheel over a list scrolls it, not the world";
}

TEST_F(GestureServiceTest, FingersOverTheUIAreMarked) {
  UIBox({100, 100}, {200, 200});  // covers 0..200 × 0..200
  Down(0, 50, 50);    // on the UI
  Down(1, 500, 500);  // on the world
  Frame();
  ASSERT_TRUE(Finger(0) && Finger(1));
  EXPECT_TRUE(Finger(0)->startedOverGui);
  EXPECT_TRUE(Finger(0)->isOverGui);
  EXPECT_FALSE(Finger(1)->startedOverGui);

  Move(0, 500, 50);  // slides off the UI
  Move(1, 150, 150);  // slides onto it
  Frame();
  EXPECT_TRUE(Finger(0)->startedOverGui);
  EXPECT_FALSE(Finger(0)->isOverGui);
  EXPECT_FALSE(Finger(1)->startedOverGui);
  EXPECT_TRUE(Finger(1)->isOverGui);

  // The first flag drops fingers that started on the UI, which leaves finger 1.
  const FingerList world = service->GetFingers(true);
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(world[0]->index, 1);
  // The second flag also drops fingers that are over the UI now. Finger 1 has slid onto it, so
  // none remain.
  EXPECT_TRUE(service->GetFingers(true, true).empty());
  EXPECT_EQ(service->GetFingers(false, false, 2).size(), 2u);
  // The count is compared after the filtering: finger 0 is dropped first, and one finger does not
  // meet the required two.
  EXPECT_TRUE(service->GetFingers(true, false, 2).empty()) << "a required count of two, one left";
}

TEST_F(GestureServiceTest, WithoutAnEventSystemNothingIsOverTheUI) {
  UIBox({100, 100}, {200, 200});
  // UIBox made this event system along with the canvas. The touch below lands inside the box and
  // would count as over the UI if the system were active.
  eng::EventSystem::current()->gameObject()->SetActive(false);
  Down(0, 50, 50);
  Frame();
  ASSERT_TRUE(Finger(0));
  EXPECT_FALSE(Finger(0)->startedOverGui);
}

TEST_F(GestureServiceTest, WorldPointsThroughTheCamera) {
  MainCamera({0, 0, -10});
  Down(0, 375, 667);
  Frame();
  const FingerPtr f = Finger(0);
  ASSERT_TRUE(f);
  // From z = -10, a distance of 10 straight ahead of the screen's centre is the origin.
  EXPECT_TRUE(Near(f->GetWorldPosition(10), {0, 0, 0}, 0.01f));
  const eng::Ray ray = f->GetRay();
  EXPECT_TRUE(Near(ray.direction(), {0, 0, 1}, 1e-3f));
}

// Uses no fixture, because the function is static and gets the frame time as an argument.
TEST(GestureServiceHelpers, DampenFactor) {
  EXPECT_FLOAT_EQ(GestureService::GetDampenFactor(-1, 0.016f), 1) << "no damping: at once";
  EXPECT_FLOAT_EQ(GestureService::GetDampenFactor(0, 0.016f), 1);
  EXPECT_FLOAT_EQ(GestureService::GetDampenFactor(10, 0), 0);
  // The factor is 1 - exp(-damping × time): 10 × 0.1 = 1, so about 0.632 of the way is closed.
  EXPECT_NEAR(GestureService::GetDampenFactor(10, 0.1f), 1 - std::exp(-1.0f), 1e-6);
  // Two half frames close as much as one whole frame.
  const float half = GestureService::GetDampenFactor(5, 0.05f);
  // Each half closes 1 - exp(-0.25), about 0.221, and together 1 - 0.779 × 0.779, about 0.393, the
  // same as 1 - exp(-0.5). Easing by this factor therefore does not depend on the frame rate.
  EXPECT_NEAR(1 - (1 - half) * (1 - half), GestureService::GetDampenFactor(5, 0.1f), 1e-6);
}

}  // namespace
}  // namespace pkg::gesture
