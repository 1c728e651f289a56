/*
 * Checks the draggers, which turn a screen point into a position within a shape, and DragTarget,
 * which drives a dragger from mouse and touch input. The first group calls DragBegin, DragUpdate
 * and DragEnd directly or tests the shape mathematics alone. The second feeds input events and
 * runs frames, since DragTarget reacts to input as the engine steps. Both rely on the fixture's
 * camera looking straight down at the panel, so a world point on y = 0 converts to the screen and
 * back to itself.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/input/GameInputManager.h"
#include "engine/input/Input.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/scene/TemplateLoader.h"
#include "stepflow/drag/CircleDragger.h"
#include "stepflow/drag/CylinderDragger.h"
#include "stepflow/drag/DragTarget.h"
#include "stepflow/drag/OvalDragger.h"
#include "stepflow/drag/RectangleDragger.h"
#include "stepflow/drag/RectangleDraggerEx.h"
#include "stepflow/drag/SphereDragger.h"
#include "tests/stepflow/drag/DragFixture.h"

namespace Kel::testing {
namespace {

using eng::Vector3;
constexpr float kPi = 3.14159265f;

class DraggerTest : public DragFixture {};

// Counts the calls its scene binds to it.
class LidProbe : public eng::Behaviour {
  ENG_TYPE(LidProbe, eng::Behaviour)
 public:
  int opened = 0;
  int closed = 0;
  void Open() { ++opened; }
  void Close() { ++closed; }
};
// The names registered here are the ones an event list looks up as text, so they must match the
// "method" values in the template used further down.
ENG_REGISTER(LidProbe) { b.Method("Open", &LidProbe::Open).Method("Close", &LidProbe::Close); }

TEST_F(DraggerTest, CircleAbsoluteBeginSnapsToTheNearestAreaPoint) {
  auto* circle = MakeDragger<CircleDragger>();
  eng::Transform* target = MakeTarget({0.1f, 0, 0.1f});
  // In absolute mode the pointer decides the position and the old one is dropped. The point 2
  // units out is pulled back to the default radius of 0.5, while projectPos keeps the unclamped
  // hit.
  circle->DragBegin(target, Screen({2, 0, 0}));
  EXPECT_VEC_NEAR(target->position(), {0.5f, 0, 0});
  EXPECT_VEC_NEAR(circle->projectPos(), {2, 0, 0});
  circle->DragUpdate(Screen({0, 0, 0}));
  EXPECT_VEC_NEAR(target->position(), {0, 0, 0});
  circle->DragUpdate(Screen({0, 0, -0.3f}));
  EXPECT_VEC_NEAR(target->position(), {0, 0, -0.3f});
}

TEST_F(DraggerTest, RelativeDragKeepsTheGapAndRealtimeOffsetLeavesNoDeadZone) {
  for (bool realtime : {false, true}) {
    SCOPED_TRACE(realtime);
    auto* circle = MakeDragger<CircleDragger>();
    circle->isRelative = true;
    circle->isRealtimeOffset = realtime;
    eng::Transform* target = MakeTarget();
    circle->DragBegin(target, Screen({-0.2f, 0, 0}));
    EXPECT_VEC_NEAR(target->position(), {0, 0, 0});  // a relative begin leaves it where it is
    circle->DragUpdate(Screen({0.1f, 0, 0}));
    EXPECT_VEC_NEAR(target->position(), {0.3f, 0, 0});
    // The gap taken at the start is 0.2, so the target is wanted at 1.2 and held at 0.5.
    circle->DragUpdate(Screen({1.0f, 0, 0}));
    EXPECT_VEC_NEAR(target->position(), {0.5f, 0, 0});
    circle->DragUpdate(Screen({0.9f, 0, 0}));
    // With a fixed gap 0.9 + 0.2 = 1.1 is still outside, so the target waits at the rim. With the
    // realtime offset the gap was taken again at the rim as 0.5 - 1.0 = -0.5, so moving back by
    // 0.1 shows at once: 0.9 - 0.5 = 0.4.
    EXPECT_VEC_NEAR(target->position(), realtime ? Vector3(0.4f, 0, 0) : Vector3(0.5f, 0, 0));
  }
}

TEST_F(DraggerTest, DragScaleStretchesThePointersMovement) {
  auto* rect = MakeDragger<RectangleDragger>();
  rect->rectSize = {10, 10};
  // The second component scales movement along z, since the panel lies in the xz plane.
  rect->dragScale = {2, 0.5f};
  eng::Transform* target = MakeTarget();
  rect->DragBegin(target, Screen({0, 0, 0}));
  rect->DragUpdate(Screen({1, 0, 1}));
  EXPECT_VEC_NEAR(target->position(), {2, 0, 0.5f});
  // Scaling comes before clamping: (4, 4) becomes (8, 2), and only x passes the half size of 5.
  rect->DragUpdate(Screen({4, 0, 4}));
  EXPECT_VEC_NEAR(target->position(), {5, 0, 2}) << "then clamped";
}

TEST_F(DraggerTest, EachShapeClampsIntoItsArea) {
  auto* rect = MakeDragger<RectangleDragger>();
  rect->rectSize = {2, 1};
  // The size is the full width, so the limits are half of it on either side: 1 for x and 0.5 for
  // z. Height is dropped because the area is flat.
  EXPECT_VEC_NEAR(rect->ClosestPointInAreaByLocalPosition({3, 5, -3}), {1, 0, -0.5f});
  EXPECT_VEC_NEAR(rect->ClosestPointInAreaByLocalPosition({0.2f, 0, 0.1f}), {0.2f, 0, 0.1f});

  auto* circle = MakeDragger<CircleDragger>();
  circle->radius = 1;
  // Flattened to (3, 0, 4) the point has length 5, and dividing by that puts it on the rim in the
  // same direction.
  EXPECT_VEC_NEAR(circle->ClosestPointInAreaByLocalPosition({3, 2, 4}), {0.6f, 0, 0.8f});
  // Close to the centre there is hardly a direction to normalize, and the result must still stay
  // at the centre rather than jump to the rim.
  EXPECT_VEC_NEAR(circle->ClosestPointInAreaByLocalPosition({1e-6f, 0, 0}), {0, 0, 0});

  auto* oval = MakeDragger<OvalDragger>();
  oval->radius = 1;
  // The curve is read by the fraction of a turn, starting at +z and going through +x at 0.25. Its
  // value multiplies the radius, so each side can have its own reach.
  oval->curve = {eng::Keyframe(0, 1), eng::Keyframe(0.25f, 2), eng::Keyframe(0.5f, 1), eng::Keyframe(0.75f, 0.5f),
                 eng::Keyframe(1, 1)};
  EXPECT_VEC_NEAR(oval->ClosestPointInAreaByLocalPosition({5, 0, 0}), {2, 0, 0}) << "right: curve at 0.25";
  EXPECT_VEC_NEAR(oval->ClosestPointInAreaByLocalPosition({-5, 0, 0}), {-0.5f, 0, 0}) << "left: curve at 0.75";
  EXPECT_VEC_NEAR(oval->ClosestPointInAreaByLocalPosition({0, 0, 5}), {0, 0, 1});

  auto* cylinder = MakeDragger<CylinderDragger>();  // radius 0.5, height 1, 180 degrees
  // Local x is an arc length here, not a straight distance. Half of 180 degrees at radius 0.5 is
  // 0.5 * pi / 2 = pi / 4, and z is limited to half the height.
  EXPECT_VEC_NEAR(cylinder->ClosestPointInAreaByLocalPosition({1, 0, 2}), {kPi / 4, 0, 0.5f});

  auto* sphere = MakeDragger<SphereDragger>();
  sphere->xAngle = 90;
  // Each axis has its own angle limit: 45 degrees either way for x after the change above, and 90
  // degrees either way for z.
  EXPECT_VEC_NEAR(sphere->ClosestPointInAreaByLocalPosition({1, 0, -1}), {0.5f * kPi / 4, 0, -0.5f * kPi / 2});
}

TEST_F(DraggerTest, CylinderUnrollsOntoItsSurface) {
  auto* cylinder = MakeDragger<CylinderDragger>();
  ASSERT_TRUE(cylinder->point);
  EXPECT_EQ(cylinder->point->gameObject()->name(), "point");
  eng::Transform* target = MakeTarget();
  cylinder->SetTarget(target);
  // Arc length divided by radius gives the angle: 0.785398 / 0.5 is pi / 2, so the target moves
  // from the top round to +x while z passes through unchanged.
  cylinder->UpdateTargetTransform({0.785398f, 0, 0.2f});  // a quarter round
  EXPECT_VEC_NEAR(target->position(), {0.5f, 0, 0.2f});
  EXPECT_VEC_NEAR(target->up(), {1, 0, 0}) << "the up axis points outward";
  cylinder->UpdateTargetTransform({0, 0, 0});
  EXPECT_VEC_NEAR(target->position(), {0, 0.5f, 0});
  // Back from where it stands: the arc length round from local up.
  target->SetPosition({-0.5f, 0, 0.3f});
  EXPECT_VEC_NEAR(cylinder->ConvertTargetPositionToLocalPosition(), {-0.785398f, 0, 0.3f});
}

TEST_F(DraggerTest, SphereKeepsToItsSurfaceAndHoldsTheTiltShortOfNinety) {
  auto* sphere = MakeDragger<SphereDragger>();
  eng::Transform* target = MakeTarget();
  sphere->SetTarget(target);
  sphere->UpdateTargetTransform({0, 0, 0});
  EXPECT_VEC_NEAR(target->position(), {0, 0.5f, 0});
  EXPECT_VEC_NEAR(target->up(), {0, 1, 0});
  const Vector3 held = sphere->SurfacePoint({0.5f * kPi, 0, 0});  // a 90 degree tilt toward x
  // The angle from the up axis toward x is atan2(x, y). The limit applies to this tilt and leaves
  // the distance from the centre equal to the radius.
  EXPECT_NEAR(std::atan2(held.x, held.y), SphereDragger::kMaxTilt, 1e-4f);
  EXPECT_NEAR(held.magnitude(), 0.5f, 1e-5f);
  const Vector3 both = sphere->SurfacePoint({0.2f, 0, 0.3f});
  EXPECT_NEAR(both.magnitude(), 0.5f, 1e-5f);
  sphere->UpdateTargetTransform({0.2f, 0, 0.3f});
  // The sphere is centred on the origin, so the direction of the surface point is also the outward
  // direction that the up axis must take.
  EXPECT_VEC_NEAR(target->up(), both.normalized());
}

TEST_F(DraggerTest, RectangleExMovesByIncrementsWithoutClamp) {
  auto* rect = MakeDragger<RectangleDraggerEx>();
  rect->rectSize = {1, 1};
  eng::Transform* target = MakeTarget({0.2f, 0, 0});
  rect->isRelative = true;
  rect->DragBegin(target, Screen({0, 0, 0}));
  rect->DragUpdate(Screen({1, 0, 0}));  // the first update only takes the reference point
  EXPECT_VEC_NEAR(target->position(), {0.2f, 0, 0});
  // The step from the reference is (2, 0, 1), which is added to the position the target already
  // had: 0.2 + 2 = 2.2. The half size of 0.5 plays no part in an update.
  rect->DragUpdate(Screen({3, 0, 1}));
  EXPECT_VEC_NEAR(target->position(), {2.2f, 0, 1}) << "beyond the area";
  rect->DragEnd();
  // Pointer and target are both beyond the area by now, so the start has to land on the corner at
  // half the size.
  rect->DragBegin(target, Screen({5, 0, 5}));
  EXPECT_VEC_NEAR(target->position(), {0.5f, 0, 0.5f}) << "the start is still bounded";
}

TEST_F(DraggerTest, EndRaisesItsCallbackWhileTheTargetIsStillSet) {
  auto* circle = MakeDragger<CircleDragger>();
  std::vector<std::string> calls;
  circle->OnDragBegin = [&] { calls.push_back("begin"); };
  circle->OnDragUpdate = [&] { calls.push_back("update"); };
  // The state is recorded inside the callback, because after DragEnd returns it is too late to
  // tell in which order the target was cleared and the callback raised.
  circle->OnDragEnd = [&] { calls.push_back(circle->IsDragging() ? "end while dragging" : "end after"); };
  circle->DragUpdate(Screen({0, 0, 0}));
  circle->DragBegin(nullptr, Screen({0, 0, 0}));
  EXPECT_TRUE(calls.empty()) << "no target, no drag";
  circle->DragBegin(MakeTarget(), Screen({0, 0, 0}));
  circle->DragUpdate(Screen({0.1f, 0, 0}));
  circle->DragEnd();
  // The second end finds no drag running and must not raise the callback again.
  circle->DragEnd();
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "update", "end while dragging"}));
  EXPECT_FALSE(circle->IsDragging());
}

TEST_F(DraggerTest, PointerRayParallelToThePanelOrBehindTheCameraLeavesTheTarget) {
  auto* circle = MakeDragger<CircleDragger>();
  eng::Transform* target = MakeTarget();
  circle->DragBegin(target, Screen({0.2f, 0, 0}));
  EXPECT_VEC_NEAR(target->position(), {0.2f, 0, 0});
  // Look along the panel: no ray meets it.
  camera->transform()->SetPosition({0, 0, -10});
  camera->transform()->SetRotation(eng::Quaternion::identity());
  // The origin lies on the camera's axis, so this is the middle of the view. It can be used again
  // for the next pose, since the middle does not depend on where the camera stands.
  const eng::Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
  circle->DragUpdate({centre.x, centre.y, 0});
  EXPECT_VEC_NEAR(target->position(), {0.2f, 0, 0});
  // Below the panel looking down: the plane lies behind the camera.
  camera->transform()->SetPosition({0, -5, 0});
  camera->transform()->SetRotation(eng::Quaternion::Euler(90, 0, 0));
  circle->DragUpdate({centre.x, centre.y, 0});
  EXPECT_VEC_NEAR(target->position(), {0.2f, 0, 0});
  // A pointer that misses the panel skips the move but does not end the drag, so it can go on once
  // the pointer meets the panel again.
  EXPECT_TRUE(circle->IsDragging());
}

TEST_F(DraggerTest, RandomPositionsLieInTheArea) {
  auto* circle = MakeDragger<CircleDragger>();
  auto* rect = MakeDragger<RectangleDragger>();
  rect->rectSize = {2, 4};
  auto* sphere = MakeDragger<SphereDragger>();
  for (int i = 0; i < 50; ++i) {
    const Vector3 c = circle->RandomLocalPositionInArea();
    EXPECT_LE(c.magnitude(), 0.5f + 1e-5f);
    EXPECT_EQ(c.y, 0);
    const Vector3 r = rect->RandomLocalPositionInArea();
    EXPECT_LE(std::fabs(r.x), 1);
    EXPECT_LE(std::fabs(r.z), 2);
    // For the sphere the result is a point on the curved surface, so its length is the radius. It
    // is not the unrolled arc length pair that UpdateTargetTransform takes.
    EXPECT_NEAR(sphere->RandomLocalPositionInArea().magnitude(), 0.5f, 1e-5f);
  }
}

class DragTargetTest : public DragFixture {
 protected:
  void SetUp() override {
    circle = MakeDragger<CircleDragger>();
    // Wide enough that the pointer positions used below fall inside, so clamping does not affect
    // the expected positions.
    circle->radius = 5;
    toy = MakeTarget();
    drag = toy->gameObject()->AddComponent<DragTarget>();
    drag->dragger = eng::Ref<PanelDragger>(circle);
    drag->OnDragBegin.AddListener([this] { calls.push_back("begin"); });
    drag->OnDragUpdate.AddListener([this] { calls.push_back("update"); });
    drag->OnDragEnd.AddListener([this] { calls.push_back("end"); });
  }
  void TearDown() override {
    // The hit test is static and would otherwise stay in force for the tests that follow.
    GameInputManager::SetUIHitTest(nullptr);
    // The base destructor resets the engine too, but by then the members of this class are gone
    // and a late "end" would write to a destroyed list.
    engine.reset();  // a drag still running ends now, while `calls` is alive
  }
  void Feed(const eng::InputEvent& e) { engine->input().Feed(e); }
  // Only queues the move; the drag sees it when the next frame runs.
  void MouseTo(const Vector3& world) {
    const Vector3 s = Screen(world);
    Feed(eng::InputEvent::MouseMove(s.x, s.y));
  }

  CircleDragger* circle = nullptr;
  eng::Transform* toy = nullptr;
  DragTarget* drag = nullptr;
  std::vector<std::string> calls;
};

TEST_F(DragTargetTest, PressMoveAndReleaseDragTheObject) {
  MouseTo({1, 0, 1});
  Feed(eng::InputEvent::MouseButtonDown(0));
  engine->RunFrame(0.02);
  EXPECT_VEC_NEAR(toy->position(), {1, 0, 1});
  MouseTo({2, 0, 1});
  engine->RunFrame(0.02);
  EXPECT_VEC_NEAR(toy->position(), {2, 0, 1});
  engine->RunFrame(0.02);  // held still: no update
  Feed(eng::InputEvent::MouseButtonUp(0));
  engine->RunFrame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "update", "end"}));
  EXPECT_FALSE(circle->IsDragging());
}

TEST_F(DragTargetTest, MoreFingersThanAllowedDoNothing) {
  const Vector3 s = Screen({1, 0, 0});
  Feed(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Began, s.x, s.y));
  // Both fingers go down before the frame runs, so there is no moment with a single finger that
  // could start a drag.
  Feed(eng::InputEvent::TouchEvent(1, eng::TouchPhase::Began, s.x + 50, s.y));
  engine->RunFrame(0.02);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(circle->IsDragging());
}

TEST_F(DragTargetTest, PressesOverTheUiStartNothingUnlessUnmasked) {
  engine->platform().SetPlatform(eng::PlatformKind::WindowsEditor);  // the mouse is the pointer
  GameInputManager::SetUIHitTest([](int) { return true; });
  MouseTo({1, 0, 0});
  Feed(eng::InputEvent::MouseButtonDown(0));
  engine->RunFrame(0.02);
  EXPECT_TRUE(calls.empty());
  Feed(eng::InputEvent::MouseButtonUp(0));
  // The release needs its own frame, so that the button going down again counts as a new press.
  engine->RunFrame(0.02);
  drag->isMaskUI = false;
  Feed(eng::InputEvent::MouseButtonDown(0));
  engine->RunFrame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
}

TEST_F(DragTargetTest, EventListsBoundInATemplateAreSavedLoadedAndCalledOnTheCopy) {
  const char* text = R"({"name": "Box", "components": [
      {"$type": "DragTarget", "OnDragBegin": {"calls": [{"target": {"$ref": "Lid", "component": "LidProbe"},
                                                         "method": "Open"}]},
       "OnDragEnd": {"calls": [{"target": {"$ref": "Lid", "component": "LidProbe"}, "method": "Close"},
                               {"target": {"$ref": "Lid", "component": "LidProbe"}, "method": "Nothing"}]}}],
      "children": [{"name": "Lid", "components": [{"$type": "LidProbe"}]}]})";
  auto tpl = eng::TemplateLoader::Load(text, "box.json");
  ASSERT_TRUE(tpl);
  const std::string saved = eng::TemplateLoader::Save(*tpl);
  EXPECT_NE(saved.find("\"method\": \"Open\""), std::string::npos) << saved;
  auto again = eng::TemplateLoader::Load(saved, "saved.json");
  ASSERT_TRUE(again);
  // Comparing the text of two saves shows that a round trip loses nothing, without depending on
  // how the first text was laid out.
  EXPECT_EQ(eng::TemplateLoader::Save(*again), saved) << "saved as loaded";

  drag->SetEnabled(false);  // the fixture's own target would take the drag
  eng::GameObject* box = eng::GameObject::Instantiate(again.get());
  auto* target = box->GetComponent<DragTarget>();
  target->dragger = eng::Ref<PanelDragger>(circle);
  auto* lid = box->transform()->Find("Lid")->gameObject()->GetComponent<LidProbe>();
  auto* tplLid = again->transform()->Find("Lid")->gameObject()->GetComponent<LidProbe>();
  eng::ConsoleCapture capture;
  target->CodeBegin();
  EXPECT_EQ(lid->opened, 1) << "the copy's own lid";
  // The reference has to be redirected to the copy's own child on instantiation; otherwise the
  // template's lid would count the call.
  EXPECT_EQ(tplLid->opened, 0);
  MouseTo({1, 0, 1});
  Feed(eng::InputEvent::MouseButtonDown(0));
  engine->RunFrame(0.02);
  Feed(eng::InputEvent::MouseButtonUp(0));
  engine->RunFrame(0.02);
  // The count covers both starts, one from CodeBegin and one from the press.
  EXPECT_EQ(lid->opened, 2);
  EXPECT_EQ(lid->closed, 1);
  EXPECT_TRUE(capture.Contains("has no method Nothing"));
}

TEST_F(DragTargetTest, CodeBeginAndDisablingEndTheDrag) {
  MouseTo({-1, 0, 0});
  // A frame has to pass so that the mouse position is known before CodeBegin reads it; no button
  // is pressed in this test.
  engine->RunFrame(0.02);
  drag->CodeBegin();
  EXPECT_VEC_NEAR(toy->position(), {-1, 0, 0});
  drag->SetEnabled(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(circle->IsDragging());
}

}  // namespace
}  // namespace Kel::testing
