/*
 * Drags a joystick's knob on a simulated screen and checks where it sits, what axis it gives and
 * how many reports it sends. Stick() builds background and knob, subscribes the fixture's records,
 * then wakes the stick and runs the frame in which Start measures it. Drags start from the centre
 * (375, 300), so the expected knob place is the finger's offset from there, cut to the radius. The
 * last test adds a second thread, which touches the move event only.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/joystick/QvJoystick.h"

namespace widgettest {
namespace {

using Kel::JoystickDir;
using Kel::QvJoystick;

// A background 200 wide (radius 100) centred at (375, 300) with a 60 × 60 knob resting at
// its centre.
class JoystickTest : public WidgetTest {
 protected:
  QvJoystick* Stick(JoystickDir dir, float relocateSpeed = 5) {
    eng::RectTransform* bg = Box("Bg", {375, 300}, {200, 200})->rectTransform();
    eng::Image* knob = Box("Knob", {0, 0}, {60, 60}, bg->gameObject(), false);
    // Anchors in the middle of the background make (0, 0) the resting place at its centre.
    knob->rectTransform()->SetAnchorMin({0.5f, 0.5f});
    knob->rectTransform()->SetAnchorMax({0.5f, 0.5f});
    knob->rectTransform()->SetAnchoredPosition({0, 0});
    QvJoystick* stick = knob->gameObject()->AddComponent<QvJoystick>();
    stick->dir = dir;
    stick->bg = bg;
    stick->relocateSpeed = relocateSpeed;
    stick->OnJoyStickTouchBegin += [this](eng::Vector2 v) { begins.push_back(v); };
    stick->OnJoyStickTouchMove += [this](eng::Vector2 v) { moves.push_back(v); };
    stick->OnJoyStickTouchEnd += [this] { ++ends; };
    Wake(stick);
    Frame();  // Start takes the radius and the rest
    return stick;
  }
  static eng::Vector2 Knob(const QvJoystick* stick) { return stick->m_selfTransform->anchoredPosition(); }

  std::vector<eng::Vector2> begins, moves;
  int ends = 0;
};

TEST_F(JoystickTest, AFingerOutsideTheRimHoldsTheKnobThereAndKeepsReporting) {
  QvJoystick* stick = Stick(JoystickDir::Both);
  EXPECT_FLOAT_EQ(stick->m_radius, 100);
  Press(375, 300);
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_NEAR(begins[0].magnitude(), 0, 1e-5) << "on the resting place";
  // The offset (300, 400) is 500 long; cut to the radius of 100 it is (60, 80), with the axis
  // (0.6, 0.8).
  DragTo(375 + 300, 300 + 400);
  // At the rim, less the creep back of the frame (5 units a second).
  EXPECT_NEAR(Knob(stick).x, 60, 0.1);
  EXPECT_NEAR(Knob(stick).y, 80, 0.1);
  EXPECT_NEAR(stick->TouchedAxis().magnitude(), 1, 1e-5);
  // Counted after the drag, which reports too, so the five that follow come from the frames alone.
  const size_t afterDrag = moves.size();
  Frames(5);
  EXPECT_EQ(moves.size(), afterDrag + 5) << "one report a frame while held at the rim";
  EXPECT_NEAR(moves.back().x, 0.6, 1e-5);
  EXPECT_NEAR(moves.back().y, 0.8, 1e-5);
}

TEST_F(JoystickTest, InsideTheRimTheAxisIsTheDirectionOverTheRadius) {
  QvJoystick* stick = Stick(JoystickDir::Both);
  Press(375, 300);
  DragTo(375 + 30, 300 + 40);
  EXPECT_NEAR(Knob(stick).x, 30, 1e-3);
  // The offset (30, 40) is 50 long, so its direction is (0.6, 0.8); over the radius of 100 that
  // gives (0.006, 0.008). The axis has length 0.01 here, against 1 at the rim.
  EXPECT_NEAR(stick->TouchedAxis().x, 0.006, 1e-6);
  EXPECT_NEAR(stick->TouchedAxis().y, 0.008, 1e-6);
  const size_t reported = moves.size();
  Frames(3);
  EXPECT_EQ(moves.size(), reported) << "no reports without movement inside the rim";
}

TEST_F(JoystickTest, AHorizontalStickIgnoresUpwardMovement) {
  QvJoystick* stick = Stick(JoystickDir::Horizontal);
  Press(375, 300);
  DragTo(375, 380);
  EXPECT_NEAR(stick->m_selfTransform->transform()->localPosition().y, 0, 1e-4);
  EXPECT_NEAR(stick->TouchedAxis().y, 0, 1e-6);
  DragTo(475, 380);
  // The upward part is dropped before the cut to the radius: (100, 80) cut as a whole would leave
  // only about 78 for x.
  EXPECT_NEAR(Knob(stick).x, 100, 0.1);
  EXPECT_NEAR(Knob(stick).y, 0, 1e-4);
}

TEST_F(JoystickTest, ReleaseSnapsBackWithOneEndAndNoFurtherMoves) {
  QvJoystick* stick = Stick(JoystickDir::Both);
  Press(375, 300);
  DragTo(675, 300);
  Move(100, 1000);
  Release();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Knob(stick), eng::Vector2(0, 0));
  EXPECT_EQ(stick->TouchedAxis(), eng::Vector2(0, 0));
  const size_t reported = moves.size();
  Frames(5);
  EXPECT_EQ(moves.size(), reported);
  EXPECT_EQ(Knob(stick), eng::Vector2(0, 0));
}

TEST_F(JoystickTest, AKnobHeldStillCreepsBackAndStopsAtItsRest) {
  QvJoystick* stick = Stick(JoystickDir::Both, 100);  // 100 units a second: the rim is a second away
  Press(375, 300);
  DragTo(675, 300);
  Seconds(0.5);
  // 100 - 0.5 s * 100 leaves 50; the margin of 2 allows for about one frame of creep.
  EXPECT_NEAR(Knob(stick).x, 50, 2);
  Seconds(1.5);
  EXPECT_EQ(Knob(stick), eng::Vector2(0, 0)) << "not past the rest to the other side";
  // Released only now, so the return checked above is the work of the creep and not the snap of a
  // release.
  Release();
}

TEST_F(JoystickTest, OtherThreadsMaySubscribeWhileTheStickReports) {
  QvJoystick* stick = Stick(JoystickDir::Both);
  std::atomic<int> calls = 0;
  std::atomic<bool> stop = false;
  std::thread other([&] {
    while (!stop) {
      // The same c is added and removed, so each turn leaves the subscribers as it found them.
      Kel::ThreadSafeEvent<eng::Vector2>::Callback c(stick, [&](eng::Vector2) { ++calls; });
      stick->OnJoyStickTouchMove += c;
      stick->OnJoyStickTouchMove -= c;
    }
  });
  Press(375, 300);
  DragTo(675, 300);
  Frames(200);
  // The thread uses calls and stop by reference, so it has to be joined before they go out of
  // scope. How far calls got depends on timing, so it is not checked.
  stop = true;
  other.join();
  Release();
  EXPECT_GE(moves.size(), 200u) << "the main subscriber kept every report";
}

}  // namespace
}  // namespace widgettest
