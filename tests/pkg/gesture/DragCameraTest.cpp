/*
 * Tests how a screen point becomes a world point and how a camera uses this to follow dragging
 * fingers. ScreenDepth is first tried alone, with and without a camera. Then a camera ten units
 * above the ground is dragged: a test feeds touches, steps a frame so that they take effect, and
 * compares the camera's position with what Convert or ConvertDelta gives for the same screen
 * points. The last test loads a drag camera from a template. Expected camera moves carry a minus
 * sign because the camera moves against the ground it drags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Time.h"
#include "pkg/gesture/DragCamera.h"
#include "pkg/gesture/ScreenDepth.h"
#include "tests/pkg/gesture/GestureFixture.h"

namespace pkg::gesture {
namespace {

using Conversion = ScreenDepth::Conversion;

TEST_F(GestureFixture, ScreenDepthConversions) {
  MainCamera({0, 0, -10});  // looking along +z at the screen's centre (375, 667)
  eng::GameObject* wall = eng::GameObject::Create("wall");
  wall->transform()->SetPosition({0, 0, 4});
  wall->AddComponent<eng::BoxCollider>()->SetSize({4, 4, 2});  // front face at z = 3
  eng::GameObject* deep = eng::GameObject::Create("deep");
  // Lies off the view axis on purpose: the expected point is (0, 0, 5), so only the reference's
  // depth along the view counts (5 + 10 = 15), not its x of 3.
  deep->transform()->SetPosition({3, 0, 5});
  eng::GameObject* behind = eng::GameObject::Create("behind");
  // Ten units behind the camera, where no usable depth exists; the conversion then falls back to
  // its own distance of 10 and lands on z = 0.
  behind->transform()->SetPosition({0, 0, -20});

  struct Case {
    const char* name;
    ScreenDepth depth;
    eng::Vector2 screen;
    const eng::GameObject* reference;
    bool converts;
    eng::Vector3 world;
  };
  const eng::Vector2 centre{375, 667};
  // With the camera at z = -10, a distance of 10 gives z = 0 and a distance of 4 gives z = -6. A
  // ray that meets no collider still converts, using the distance. The last case fails because the
  // camera sits at y = 0 and looks along the plane y = 0, so there is no single crossing point.
  const Case cases[] = {
      {"fixed distance", {Conversion::FixedDistance, 10}, centre, nullptr, true, {0, 0, 0}},
      {"as deep as the reference", {Conversion::AutoDistance, 10}, centre, deep, true, {0, 0, 5}},
      {"a reference behind the camera", {Conversion::AutoDistance, 10}, centre, behind, true, {0, 0, 0}},
      {"no reference", {Conversion::AutoDistance, 4}, centre, nullptr, true, {0, 0, -6}},
      {"hits a collider", {Conversion::DepthIntersection, 10}, centre, nullptr, true, {0, 0, 3}},
      {"misses every collider", {Conversion::DepthIntersection, 10}, {0, 667}, nullptr, true,
       eng::Camera::main()->ScreenToWorldPoint({0, 667, 10})},
      {"colliders on other layers", {Conversion::DepthIntersection, 10}, centre, nullptr, true, {0, 0, 0}},
      {"a level plane seen edge on", {Conversion::HeightIntersection, 0}, centre, nullptr, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenDepth depth = c.depth;
    // The mask has only bit 9 set, which leaves the wall out. The text must match the name in the
    // table: without the mask the ray would stop at the wall, z = 3, instead of going on to z = 0.
    if (std::string(c.name) == "colliders on other layers") depth.layers = 1 << 9;
    // A marker value: a conversion that fails must leave the output as it was, so the check below
    // expects 7, 7, 7 again.
    eng::Vector3 world{7, 7, 7};
    EXPECT_EQ(depth.Convert(c.screen, world, c.reference), c.converts);
    EXPECT_TRUE(Near(world, c.converts ? c.world : eng::Vector3{7, 7, 7}, 0.01f));
  }
}

TEST_F(GestureFixture, ScreenDepthOnTheGroundAndWithoutACamera) {
  eng::Vector3 world;
  // For HeightIntersection the distance is the plane's world height, not a depth: 0, 2 and 12 in
  // this test mean the planes y = 0, y = 2 and y = 12.
  const ScreenDepth ground{Conversion::HeightIntersection, 0};
  EXPECT_FALSE(ground.Convert({375, 667}, world)) << "no camera";
  // With no camera to convert through, the delta is zero, so a drag in that state moves nothing.
  EXPECT_TRUE(Near(ground.ConvertDelta({0, 0}, {100, 0}), {0, 0, 0}));

  eng::Camera* camera = MainCamera({0, 10, 0}, {90, 0, 0});  // looking straight down
  ASSERT_TRUE(ground.Convert({375, 667}, world));
  EXPECT_TRUE(Near(world, {0, 0, 0}, 0.01f));
  const ScreenDepth raised{Conversion::HeightIntersection, 2};
  ASSERT_TRUE(raised.Convert({375, 667}, world));
  EXPECT_TRUE(Near(world, {0, 2, 0}, 0.01f));
  const ScreenDepth above{Conversion::HeightIntersection, 12};
  EXPECT_FALSE(above.Convert({375, 667}, world)) << "the plane is behind the camera";

  // A move across the screen is the move of the ground points under it.
  const eng::Vector3 a = camera->ScreenToWorldPoint({375, 667, 10});
  // A depth of 10 from a camera at height 10 reaches y = 0, so both points lie on the ground and
  // their difference is the expected move.
  const eng::Vector3 b = camera->ScreenToWorldPoint({475, 667, 10});
  EXPECT_TRUE(Near(ground.ConvertDelta({375, 667}, {475, 667}), b - a, 0.01f));
}

// A camera over the ground (y = 0), looking straight down, that drags the ground.
class DragCameraTest : public GestureFixture {
 protected:
  // The fixture's base has loaded the scene before this body runs, so objects can be created here.
  // A pitch of 90 degrees turns the view from +z to straight down.
  DragCameraTest() {
    camera = MainCamera({0, 10, 0}, {90, 0, 0});
    drag = camera->gameObject()->AddComponent<DragCamera>();
    drag->screenDepth = {Conversion::HeightIntersection, 0};
  }
  // The ground point under a screen point now.
  eng::Vector3 Ground(eng::Vector2 screen) const {
    // The answer depends on where the camera is at the moment of the call, so the same screen
    // point gives another ground point after a drag.
    eng::Vector3 world;
    EXPECT_TRUE(drag->screenDepth.Convert(screen, world));
    return world;
  }
  eng::Vector3 At() const { return camera->transform()->position(); }

  eng::Camera* camera = nullptr;
  DragCamera* drag = nullptr;
};

TEST_F(DragCameraTest, TheGroundStaysUnderTheFinger) {
  Down(0, 375, 667);
  Frame();
  // Taken before the first move, while the camera is still at its start; this is the point the
  // finger has to keep hold of.
  const eng::Vector3 grabbed = Ground({375, 667});
  // Two moves in separate frames, so the steps of the single frames have to add up to the whole
  // drag.
  Move(0, 475, 617);
  Frame();
  Move(0, 300, 900);
  Frame();
  EXPECT_TRUE(Near(Ground({300, 900}), grabbed, 0.01f));
  EXPECT_NEAR(At().y, 10, 1e-4) << "the height is kept";
  const eng::Vector3 moved = At();
  Up(0, 300, 900);
  Frames(3);
  EXPECT_TRUE(Near(At(), moved)) << "without inertia the camera rests when the finger lifts";
}

TEST_F(DragCameraTest, SensitivityScalesTheMove) {
  drag->sensitivity = 2;
  Down(0, 375, 667);
  Frame();
  const eng::Vector3 delta = drag->screenDepth.ConvertDelta({375, 667}, {475, 667});
  Move(0, 475, 667);
  Frame();
  // At sensitivity 1 the camera would move by -delta, which keeps the ground under the finger; at
  // 2 it goes twice as far.
  EXPECT_TRUE(Near(At(), eng::Vector3{0, 10, 0} - delta * 2, 0.01f));
}

TEST_F(DragCameraTest, DampingEasesTheMoveAndInertiaGlidesOn) {
  struct Case {
    const char* name;
    float damping, inertia;
    bool glidesPast;
  };
  const Case cases[] = {{"damped", 10, 0, false}, {"damped with inertia", 10, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one camera, so it goes back to the start before each.
    camera->transform()->SetPosition({0, 10, 0});
    drag->damping = c.damping;
    drag->inertia = c.inertia;
    Down(0, 375, 667);
    Frame();
    // The finger drags the ground to the right: the camera goes left by `full`.
    const float full = drag->screenDepth.ConvertDelta({375, 667}, {475, 667}).x;
    Move(0, 475, 667);
    Frame();
    // With damping 10 and a frame of 1/60 s the share is 1 - exp(-10/60), about 0.154.
    const float share = GestureService::GetDampenFactor(c.damping, eng::Time::deltaTime());
    EXPECT_NEAR(-At().x, full * share, 1e-3) << "one frame closes the damping share";
    Frame();
    // The second frame closes the same share of what was left: 1 - 0.846 × 0.846, about 0.28 of
    // the full drag.
    EXPECT_NEAR(-At().x, full * (1 - (1 - share) * (1 - share)), 1e-3)
        << "the rest follows while the finger holds still, without gliding";
    Up(0, 475, 667);
    // Two seconds: without inertia about exp(-20) of the drag is then left, far below the
    // tolerance of 1e-3.
    Frames(120);
    if (c.glidesPast) {
      EXPECT_GT(-At().x, full + 0.1f) << "the glide carries it past the drag";
    } else {
      EXPECT_NEAR(-At().x, full, 1e-3) << "it settles where the finger left it";
    }
    Frames(2);
  }
}

TEST_F(DragCameraTest, FollowsOnlyHandedFingersWhenToldTo) {
  drag->use.filter = FingerFilter::Filter::ManuallyAddedFingers;
  Down(0, 375, 667);
  Down(1, 200, 300);
  Frame();
  Move(0, 475, 667);
  Frame();
  EXPECT_TRUE(Near(At(), {0, 10, 0})) << "no finger handed yet";

  for (const FingerPtr& f : service->GetFingers())
    if (f->index == 1) drag->AddFinger(f);
  // Finger 0 moves in the same frame as finger 1. If it were counted too, the centre would move by
  // (-50, 50) instead of finger 1's (0, 100).
  Move(0, 375, 667);
  Move(1, 200, 400);
  Frame();
  const eng::Vector3 expected = eng::Vector3{0, 10, 0} - drag->screenDepth.ConvertDelta({200, 300}, {200, 400});
  EXPECT_TRUE(Near(At(), expected, 0.01f)) << "finger 1 alone";

  Up(1, 200, 400);
  Frame();
  // A second frame is stepped because the service still lists a lifted finger in the frame of its
  // lift and drops it in the next.
  Frame();
  EXPECT_TRUE(drag->use.addedFingers().empty()) << "a lifted finger is let go";
}

TEST_F(DragCameraTest, FingersThatStartOnTheUIDoNotDrag) {
  UIBox({375, 100}, {750, 200});  // a bar along the bottom
  Down(0, 375, 100);
  Frame();
  // Now far above the bar, which ends at y = 200, yet still ignored: where the finger went down
  // decides, not where it is.
  Move(0, 375, 600);
  Frame();
  EXPECT_TRUE(Near(At(), {0, 10, 0}));
  // Takes effect on the finger already down; it need not lift and touch again.
  drag->use.ignoreStartedOverGui = false;
  Move(0, 375, 700);
  Frame();
  EXPECT_FALSE(Near(At(), {0, 10, 0}));
}

TEST_F(DragCameraTest, TwoFingersDragByTheirCentre) {
  Down(0, 300, 667);
  Down(1, 450, 667);
  Frame();
  const eng::Vector3 grabbed = Ground({375, 667});
  Move(0, 300, 767);
  Move(1, 450, 867);  // the centre moves up 150
  Frame();
  // The centre went from y = 667 to (767 + 867) / 2 = 817, with x still 375. The fingers move by
  // different amounts, so following just one of them would fail here.
  EXPECT_TRUE(Near(Ground({375, 817}), grabbed, 0.01f));

  // The required count has to match; it is not a minimum.
  drag->use.requiredFingerCount = 1;
  const eng::Vector3 at = At();
  Move(0, 300, 900);
  Frame();
  EXPECT_TRUE(Near(At(), at)) << "one finger required, two down";
}

// Bounds the camera on x, as the world's clamped drag camera does.
class BoundedDrag : public DragCamera {
  ENG_TYPE(BoundedDrag, DragCamera)
 public:
  // Caps only the upper side: x = 5 becomes 1, x = -5 passes unchanged. The bound works only for
  // moves that are made through this virtual method.
  void SetCameraPos(const eng::Vector3& p) override { DragCamera::SetCameraPos({std::min(p.x, 1.0f), p.y, p.z}); }
};
ENG_REGISTER(BoundedDrag) {}

TEST_F(DragCameraTest, ASubclassBoundsEveryDragStep) {
  // Both components sit on the same camera; left on, the plain one would move it as well, without
  // the bound.
  drag->SetEnabled(false);
  auto* bounded = camera->gameObject()->AddComponent<BoundedDrag>();
  bounded->screenDepth = drag->screenDepth;
  Down(0, 375, 667);
  Frame();
  Move(0, 0, 567);  // drags the view far to the right (+x) and up
  Frame();
  // Screen y grows upwards, so the finger's move from 667 to 567 is downwards and the camera
  // answers with a move towards +z, in full because only x is capped.
  const float z = -bounded->screenDepth.ConvertDelta({375, 667}, {0, 567}).z;
  EXPECT_NEAR(At().x, 1, 1e-4);
  EXPECT_NEAR(At().z, z, 1e-3) << "the other axis still follows";
}

TEST_F(DragCameraTest, ASwitchedOffCameraForgetsWhatWasLeft) {
  // Low enough to leave a remainder: one frame closes 1 - exp(-2/60), about 3 percent of the drag.
  drag->damping = 2;
  Down(0, 375, 667);
  Frame();
  Move(0, 475, 667);
  Frame();
  EXPECT_GT(drag->remainingDelta().magnitude(), 0.01f);
  // Switched off in mid-drag, with the finger still down; the lift then comes while the component
  // is off.
  drag->SetEnabled(false);
  const eng::Vector3 at = At();
  Up(0, 475, 667);
  Frames(5);
  EXPECT_TRUE(Near(At(), at));
  drag->SetEnabled(true);
  Frames(5);
  EXPECT_TRUE(Near(At(), at)) << "no glide of an old drag when it is switched on again";
}

TEST_F(GestureFixture, ADragCameraLoadsFromATemplate) {
  const char* rig = R"({
    "name": "Rig",
    "components": [{"$type": "DragCamera", "Sensitivity": 2, "Damping": 8, "Inertia": 0.25,
                    "Use": {"filter": 1, "ignoreStartedOverGui": false, "requiredFingerCount": 1},
                    "ScreenDepth": {"conversion": 3, "distance": 1.5,
                                    "camera": {"$ref": "Eye", "component": "Camera"}}}],
    "children": [{"name": "Eye", "components": [{"$type": "Camera"}]}]
  })";
  auto tpl = eng::TemplateLoader::Load(rig, "rig");
  ASSERT_TRUE(tpl);
  eng::GameObject* live = eng::GameObject::Instantiate(tpl.get());
  auto* drag = live->GetComponent<DragCamera>();
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->sensitivity, 2);
  EXPECT_EQ(drag->damping, 8);
  EXPECT_EQ(drag->inertia, 0.25f);
  // The template stores enums as numbers: filter 1 is ManuallyAddedFingers and, below, conversion
  // 3 is HeightIntersection. Reordering the enumerators would change what existing templates mean.
  EXPECT_EQ(drag->use.filter, FingerFilter::Filter::ManuallyAddedFingers);
  EXPECT_FALSE(drag->use.ignoreStartedOverGui);
  EXPECT_EQ(drag->use.requiredFingerCount, 1);
  EXPECT_EQ(drag->screenDepth.conversion, Conversion::HeightIntersection);
  EXPECT_EQ(drag->screenDepth.distance, 1.5f);
  EXPECT_EQ(drag->screenDepth.camera.get(), live->transform()->Find("Eye")->gameObject()->GetComponent<eng::Camera>())
      << "the copy's own camera";
}

}  // namespace
}  // namespace pkg::gesture
