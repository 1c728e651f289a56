/*
 * Drives a camera zoom with simulated fingers and a mouse wheel, and checks the camera's height,
 * the area the drag camera may roam and whether a finger drags the view. The rig carries the
 * DragCameraLimit and the camera hangs under it, so a drag moves the rig while a zoom changes the
 * camera's local height. The pinch handler settles its zoom bounds and areas in its first frame,
 * so tests adjust its fields and the scene before the first Frame(). Input is fed first and takes
 * effect in the Frame() that follows.
 */
#include "paint/camera/CameraScalePinch.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/InterfaceCast.h"
#include "tests/pkg/gesture/GestureFixture.h"
#include "world/camera/DragCameraLimit.h"
#include "world/camera/IWorldScrollView.h"
#include "world/plots/PlotAreaConfiguration.h"

namespace Kel {

// The idle world's list of workers, writing down when its scrolling is switched.
class ScrollSwitches : public eng::Behaviour, public IWorldScrollView {
  ENG_TYPE(ScrollSwitches, eng::Behaviour)

 public:
  // Repeated values are kept too, so the tests see how often and in what order scrolling was
  // switched.
  std::vector<bool> switched;
  void SetScrollEnable(bool enable) override { switched.push_back(enable); }
};
ENG_REGISTER(ScrollSwitches) {}

namespace {

using pkg::gesture::Near;
using Conversion = pkg::gesture::ScreenDepth::Conversion;

constexpr int kPlayerLayer = 8;

// The idle camera as the game scene holds it: a rig with the clamped drag camera, the
// camera 20 units above it looking down, the pinch handler, and the drag area's markers.
class CameraScalePinchTest : public pkg::gesture::GestureFixture {
 protected:
  CameraScalePinchTest() {
    eng::LayerMask::SetLayerName(kPlayerLayer, "Player");
    rig = eng::GameObject::Create("CameraRig");
    limit = rig->AddComponent<DragCameraLimit>();
    limit->IsLimit = true;
    // The drag camera gets its fingers from the pinch handler instead of picking them up itself,
    // which lets a finger on a worker leave the view still.
    limit->use.filter = pkg::gesture::FingerFilter::Filter::ManuallyAddedFingers;
    limit->screenDepth = {Conversion::HeightIntersection, 0};
    camera = MainCamera({0, 20, 0}, {90, 0, 0});
    camera->transform()->SetParent(rig->transform(), true);
    pinch = eng::GameObject::Create("CameraCtrl")->AddComponent<CameraScalePinch>();
    pinch->target = eng::Ref<eng::Transform>(camera->transform());
    pinch->zoomSpeed = 10;
    // Both start out as distances from the starting height. With the camera at 20, the first frame
    // turns 5 and 10 into the bounds 20 - 5 = 15 and 20 + 10 = 30.
    pinch->MinDistance = 5;
    pinch->MaxDistance = 10;
    // A marker's x and z become one corner as a Vector2. The Min pair bounds the drag area at the
    // nearest zoom, the Max pair at the farthest.
    pinch->MinLeftBottomTf = Marker(-2, -3);
    pinch->MinRightTopPosTf = Marker(2, 1);
    pinch->MaxLeftBottomTf = Marker(-6, -8);
    pinch->MaxRightTopPosTf = Marker(6, 4);
  }
  // Layer names are shared by the whole process, so the name set in the constructor would
  // otherwise stay for later tests.
  ~CameraScalePinchTest() override { eng::LayerMask::ResetLayerNames(); }

  eng::Ref<eng::Transform> Marker(float x, float z) {
    eng::GameObject* go = eng::GameObject::Create("Marker");
    go->transform()->SetPosition({x, 0, z});
    return eng::Ref<eng::Transform>(go->transform());
  }
  // A worker figure standing on the ground at (x, z).
  void Figure(float x, float z) {
    eng::GameObject* go = eng::GameObject::Create("Worker");
    go->SetLayer(kPlayerLayer);
    go->transform()->SetPosition({x, 0.5f, z});
    go->AddComponent<eng::BoxCollider>();
  }
  float Height() const { return camera->transform()->localPosition().y; }
  eng::Vector3 RigAt() const { return rig->transform()->position(); }
  // Two fingers around the screen's centre, `from` pixels apart, spreading to `to` in steps.
  void Spread(float from, float to, int steps = 4) {
    Down(0, 375 - from / 2, 667);
    Down(1, 375 + from / 2, 667);
    // A frame with both fingers down and still gives the pinch its starting distance.
    Frame();
    for (int i = 1; i <= steps; ++i) {
      const float d = from + (to - from) * i / steps;
      Move(0, 375 - d / 2, 667);
      Move(1, 375 + d / 2, 667);
      Frame();
    }
    // The fingers lift where they stopped, so the release adds no zoom of its own.
    Up(0, 375 - to / 2, 667);
    Up(1, 375 + to / 2, 667);
    Frame();
  }

  eng::GameObject* rig = nullptr;
  DragCameraLimit* limit = nullptr;
  eng::Camera* camera = nullptr;
  CameraScalePinch* pinch = nullptr;
};

TEST_F(CameraScalePinchTest, TheZoomIsBoundAroundWhereItStartsAndTheFarAreaComesFirst) {
  Frame();
  EXPECT_FLOAT_EQ(pinch->MinDistance, 15);
  EXPECT_FLOAT_EQ(pinch->MaxDistance, 30);
  EXPECT_FLOAT_EQ(pinch->currentZoom(), 20);
  EXPECT_EQ(pinch->DragCamera.get(), limit) << "the drag camera of the camera's parent";
  // Height 20 is a third of the way from 15 to 30, yet the limit starts on the whole far area and
  // is not blended until a zoom happens.
  EXPECT_TRUE(Near(limit->LeftBottomPos, {-6, -8}));
  EXPECT_TRUE(Near(limit->RightTopPos, {6, 4}));
  EXPECT_TRUE(Near(pinch->LeftBottomPos, {-2, -3}));
  EXPECT_TRUE(Near(pinch->RightTopPos, {2, 1}));
}

// The right-top corners are authored for the first plot; the plots' extent carries them to the last.
TEST_F(CameraScalePinchTest, TheRightTopCornersReachOverEveryPlot) {
  auto* plots = eng::GameObject::Create("PlotRoot")->AddComponent<PlotAreaConfiguration>();
  plots->plotAreaHorizontalCount = 3;
  plots->plotAreaHorizontalDistance = 6;
  plots->plotAreaVerticalCount = 4;
  plots->plotAreaVerticalDistance = 5;
  Frame();
  // The authored corners already hold the first plot, so the offset counts one step less than the
  // plots: (3 - 1) * 6 = 12 and (4 - 1) * 5 = 15.
  EXPECT_TRUE(Near(pinch->areaOffset(), {12, 15}));
  EXPECT_TRUE(Near(limit->LeftBottomPos, {-6, -8})) << "the left-bottom corner as authored";
  EXPECT_TRUE(Near(limit->RightTopPos, {6 + 12, 4 + 15}));
  pinch->SetZoom(15);
  EXPECT_TRUE(Near(limit->RightTopPos, {2 + 12, 1 + 15}));
  EXPECT_TRUE(Near(pinch->RightTopPos, {2 + 12, 1 + 15}));
}

TEST_F(CameraScalePinchTest, TheDragAreaFollowsTheZoom) {
  Frame();
  struct Case {
    float zoom;
    eng::Vector2 leftBottom, rightTop;
  };
  // Corners are blended by (zoom - 15) / (30 - 15). At 18 that is 0.2, so the left-bottom corner
  // is -2 + 0.2 * -4 = -2.8 in x and -3 + 0.2 * -5 = -4 in z.
  const Case cases[] = {
      {15, {-2, -3}, {2, 1}},      // nearest: the near area
      {30, {-6, -8}, {6, 4}},      // farthest: the far area
      {22.5f, {-4, -5.5f}, {4, 2.5f}},  // half way
      {18, {-2.8f, -4}, {2.8f, 1.6f}},
  };
  for (const Case& c : cases) {
    pinch->SetZoom(c.zoom);
    EXPECT_FLOAT_EQ(Height(), c.zoom);
    EXPECT_TRUE(Near(limit->LeftBottomPos, c.leftBottom)) << c.zoom;
    EXPECT_TRUE(Near(limit->RightTopPos, c.rightTop)) << c.zoom;
  }
  const eng::Vector2 kept = limit->RightTopPos;
  // Only 0.005 from the last zoom: the height still follows, but the area is not worked out again.
  pinch->SetZoom(18.005f);
  EXPECT_FLOAT_EQ(Height(), 18.005f);
  EXPECT_TRUE(Near(limit->RightTopPos, kept)) << "a move of a hundredth or less keeps the area";
}

TEST_F(CameraScalePinchTest, SpreadingTheFingersBringsTheCameraCloserAndPinchingTakesItAway) {
  Frame();
  Spread(150, 200);
  const float closer = Height();
  EXPECT_LT(closer, 20 - 1) << "spread by a third";
  EXPECT_GT(closer, 15);
  Spread(100, 600);
  EXPECT_FLOAT_EQ(Height(), 15) << "no nearer than the nearest";
  EXPECT_TRUE(Near(limit->RightTopPos, {2, 1})) << "the near area at the nearest";
  Spread(600, 100);
  EXPECT_FLOAT_EQ(Height(), 30) << "no farther than the farthest";
  EXPECT_FLOAT_EQ(pinch->currentZoom(), 30);
}

TEST_F(CameraScalePinchTest, APinchOfLessThanAHundredthInScaleDoesNotZoom) {
  Frame();
  // A single step puts the whole change into one frame. 300 / 302.9 is 0.0096 short of 1 and is
  // ignored, while 300 / 303.5 is 0.0115 short and zooms.
  Spread(300, 302.9f, 1);
  EXPECT_FLOAT_EQ(Height(), 20);
  Spread(300, 303.5f, 1);
  EXPECT_LT(Height(), 20);
}

TEST_F(CameraScalePinchTest, TheMouseWheelZoomsWithoutAnyFinger) {
  Frame();
  engine.input().Feed(eng::InputEvent::MouseMove(375, 667));
  engine.input().Feed(eng::InputEvent::Wheel(0, 1));
  Frame();
  const float in = Height();
  // One notch acts like a pinch with the ratio 1 / 1.1, scaled by the zoom speed of 10: 20 - 0.909
  // = 19.091.
  EXPECT_NEAR(in, 20 + (1 / 1.1f - 1) * 10, 1e-4) << "a notch up comes closer";
  engine.input().Feed(eng::InputEvent::Wheel(0, -3));
  Frame();
  EXPECT_GT(Height(), in + 2) << "notches down go away";

  UIBox({100, 100}, {200, 200});
  const float before = Height();
  engine.input().Feed(eng::InputEvent::MouseMove(100, 100));
  engine.input().Feed(eng::InputEvent::Wheel(0, 2));
  Frame();
  EXPECT_FLOAT_EQ(Height(), before) << "a wheel over the interface leaves the world alone";
}

TEST_F(CameraScalePinchTest, OneFingerDragsTheViewUnlessItGoesDownOnAWorker) {
  limit->IsLimit = false;  // the zoom below would narrow the area and move the view
  Frame();
  Down(0, 375, 667);
  Frame();
  EXPECT_EQ(pinch->trackedFinger()->index, 0);
  EXPECT_FALSE(pinch->trackedFingerOnFigure());
  Move(0, 375, 567);
  Frame();
  EXPECT_GT(RigAt().z, 0.5f) << "the view follows the finger down the screen";
  Up(0, 375, 567);
  Frame();
  EXPECT_FALSE(pinch->trackedFinger());

  Figure(RigAt().x, RigAt().z);  // right under the screen's centre
  const eng::Vector3 at = RigAt();
  Down(1, 375, 667);
  Frame();
  EXPECT_TRUE(pinch->trackedFingerOnFigure());
  Move(1, 475, 567);
  Frame();
  EXPECT_TRUE(Near(RigAt(), at)) << "the worker is dragged, not the view";

  // A second finger turns it into a pinch: the figure's finger is forgotten.
  Down(2, 175, 667);
  Frame();
  EXPECT_FALSE(pinch->trackedFinger());
  EXPECT_FALSE(pinch->trackedFingerOnFigure());
  Move(2, 0, 667);
  Move(1, 700, 567);
  Frame();
  // The fingers went from about 316 to 707 pixels apart, a ratio near 0.45, so the camera must
  // have come closer.
  EXPECT_LT(Height(), 20);
  EXPECT_TRUE(Near(RigAt(), at)) << "neither finger drags";
}

TEST_F(CameraScalePinchTest, TheWorkersListStopsScrollingWhileAFingerWorksOnTheWorld) {
  auto* list = eng::GameObject::Create("WorldScrollView")->AddComponent<ScrollSwitches>();
  pinch->WorldScrollView = eng::Ref<eng::Component>(list);
  Frame();
  Down(0, 375, 667);
  Frame();
  EXPECT_EQ(list->switched, std::vector<bool>{false});
  Down(1, 475, 667);
  Frame();
  EXPECT_EQ(list->switched, (std::vector<bool>{false, false})) << "a second finger pinches";
  Up(1, 475, 667);
  Up(0, 375, 667);
  Frame();
  // Scrolling comes back when the tracked finger lifts. The second finger ended that tracking, so
  // lifting both adds no entry, and the list stays off until the next single touch ends.
  EXPECT_EQ(list->switched, (std::vector<bool>{false, false})) << "the pinch forgot the first finger";
  Down(2, 375, 667);
  Frame();
  Up(2, 375, 667);
  Frame();
  EXPECT_EQ(list->switched, (std::vector<bool>{false, false, false, true}));

  UIBox({375, 100}, {750, 200});  // the list's own strip
  Down(3, 375, 100);
  Frame();
  Up(3, 375, 100);
  Frame();
  EXPECT_EQ(list->switched.size(), 4u) << "a finger on the interface leaves the list alone";
}

TEST_F(CameraScalePinchTest, AnImprisonedCameraHearsNoFingers) {
  Frame();
  // The argument says whether the camera may be moved: false shuts the handling off and disables
  // the drag camera with it, true turns both on.
  pinch->ImprisonCamera(false);
  EXPECT_FALSE(limit->enabled());
  Spread(100, 400);
  Down(0, 375, 667);
  Frame();
  Move(0, 375, 467);
  Frame();
  Up(0, 375, 467);
  Frame();
  EXPECT_FLOAT_EQ(Height(), 20);
  EXPECT_TRUE(Near(RigAt(), {0, 0, 0}));

  // Turned on twice (the controller does so after the camera's own activation): one zoom.
  pinch->ImprisonCamera(true);
  pinch->ImprisonCamera(true);
  EXPECT_TRUE(limit->enabled());
  Spread(150, 200, 1);
  // One step from 150 to 200 takes off 2.5 and ends at 17.5. A pinch heard twice would take it off
  // again and end at 15.
  EXPECT_NEAR(Height(), 20 + (150.0f / 200 - 1) * 10, 1e-3);
}

// The controller switches the handling and centres the view through it, also before the
// camera's first frame.
TEST_F(CameraScalePinchTest, TheControllerReachesTheDragCameraThroughIt) {
  ICameraPinch* controlled = eng::InterfaceCast<ICameraPinch>(pinch);
  ASSERT_NE(controlled, nullptr);
  rig->transform()->SetPosition({1, 0, 2});
  // No frame has run yet, so the drag camera has to be found within this call and cannot wait for
  // the first frame.
  controlled->ImprisonCamera(false);
  EXPECT_FALSE(limit->enabled());
  EXPECT_TRUE(Near(controlled->DragCameraPosition(), {1, 0, 2}));
  controlled->ImprisonCamera(true);
  Frame();
  // Nothing has zoomed, so the far area is still in force and holds x to -6 and 6 and z to -8 and
  // 4.
  controlled->SetCameraPos({20, 0, -20});
  EXPECT_TRUE(Near(controlled->DragCameraPosition(), {6, 0, -8})) << "held inside the far area";
}

TEST_F(CameraScalePinchTest, ANoRoomZoomKeepsTheFarAreaAndNeverDividesByZero) {
  // With no distance either way both bounds become 20, and the blend factor would be (20 - 20) /
  // (20 - 20), which is NaN in floats. The isfinite check below would catch that, and the far area
  // has to come out instead.
  pinch->MinDistance = 0;
  pinch->MaxDistance = 0;
  Frame();
  EXPECT_TRUE(Near(limit->LeftBottomPos, {-6, -8}));
  EXPECT_TRUE(Near(limit->RightTopPos, {6, 4}));
  Spread(100, 300);
  EXPECT_FLOAT_EQ(Height(), 20);
  pinch->CalculateCameraLimit(20);
  EXPECT_TRUE(std::isfinite(limit->LeftBottomPos.x) && std::isfinite(limit->RightTopPos.y));
  EXPECT_TRUE(Near(limit->RightTopPos, {6, 4}));
}

}  // namespace
}  // namespace Kel
