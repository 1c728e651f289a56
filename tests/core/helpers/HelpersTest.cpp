/*
 * Checks the small helpers group by group, from text and number functions to scene objects,
 * coordinates and click-driven navigation. Pure functions are compared with literal results,
 * partly through parameter tables. The others run in a SceneEngine, which is built first so that a
 * loaded scene exists; the tests then create objects in it, feed input, step frames and read the
 * components back. Several helpers keep static settings or a cached result, and the tests that
 * touch these put them back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/helpers/Bezier2.h"
#include "core/helpers/CRendererOrder.h"
#include "core/helpers/CoordinateHelper.h"
#include "core/helpers/GameObjectSceneExtention.h"
#include "core/helpers/MathUtil.h"
#include "core/helpers/NavAgentLocomotion.h"
#include "core/helpers/NavAgentMove.h"
#include "core/helpers/NavMeshAgent.h"
#include "core/helpers/PerformanceUtil.h"
#include "core/helpers/SizeHelper.h"
#include "core/helpers/StringHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/console/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/core/helpers/HelpersTestScene.h"

namespace {

using namespace Kel;
using eng::Vector3;

// Both expected texts are made from the same input; neither conversion starts from the other's
// result.
struct CaseText {
  const char* in;
  const char* camel;
  const char* snake;
};

class StringHelperTest : public ::testing::TestWithParam<CaseText> {};

TEST_P(StringHelperTest, ConvertsCase) {
  EXPECT_EQ(StringHelper::Camel(GetParam().in), GetParam().camel);
  EXPECT_EQ(StringHelper::Snake(GetParam().in), GetParam().snake);
}

// Camel drops underscores, raises the letter after one and lowers the rest: "Func_Switch" gives
// "funcSwitch", but "FuncSwitch" loses its inner capital. Snake puts an underscore before a
// capital, lowers it and keeps the underscores already there, so "Func_Switch" gets a double one
// in "_func__switch". The last row shows non-ASCII text passing through unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, StringHelperTest,
                         ::testing::Values(CaseText{"func_switch", "funcSwitch", "func_switch"},
                                           CaseText{"Func_Switch", "funcSwitch", "_func__switch"},
                                           CaseText{"FuncSwitch", "funcswitch", "_func_switch"},
                                           CaseText{"funcSwitch", "funcswitch", "func_switch"},
                                           CaseText{"__a", "A", "__a"}, CaseText{"", "", ""},
                                           CaseText{"level9_x", "level9X", "level9_x"},
                                           CaseText{"über", "über", "über"}));

// The order of the two calls matters. Camel first turns "FuncSwitch" into "funcswitch", so Snake
// finds no capital to split at; Snake alone would give "_func_switch".
TEST(StringHelperTest, CacheKeysOfTableClasses) {
  // The table cache keys: class name without "Config", Camel then Snake.
  EXPECT_EQ(StringHelper::Snake(StringHelper::Camel("FuncSwitch")), "funcswitch");
  EXPECT_EQ(StringHelper::Snake(StringHelper::Camel("Level")), "level");
}

TEST(MathUtilTest, DrawsDistinctNumbersInRange) {
  helpers_test::SceneEngine s;
  // Three draws from the three values 0, 1 and 2 must use up the range, so the sorted result
  // proves that the numbers are distinct and that the upper bound is excluded.
  auto all = MathUtil::GetRandomNum(3, 0, 3);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(MathUtil::GetRandomNum(0, 0, 3).empty());
  const auto some = MathUtil::GetRandomNum(5, -10, 10);
  EXPECT_EQ(some.size(), 5u);
  for (int n : some) EXPECT_TRUE(n >= -10 && n < 10);
}

TEST(MathUtilTest, MoreNumbersThanTheRangeHoldsIsRefused) {
  helpers_test::SceneEngine s;
  eng::ConsoleCapture cap;
  // Four distinct numbers cannot come from three values, and the range from 5 to 5 is empty, so
  // even one is too many. Both requests give an empty list, and the refusal is reported on the
  // console.
  EXPECT_TRUE(MathUtil::GetRandomNum(4, 0, 3).empty());
  EXPECT_TRUE(MathUtil::GetRandomNum(1, 5, 5).empty());
  EXPECT_TRUE(cap.Contains("GetRandomNum"));
}

struct Device {
  int vendor, processors, memory;
  DevicePerformanceLevel level;
};
class PerformanceTest : public ::testing::TestWithParam<Device> {};

TEST_P(PerformanceTest, LevelFromDeviceFacts) {
  const Device d = GetParam();
  EXPECT_EQ(PerformanceUtil::CalDevicePerformanceLevel(d.vendor, d.processors, d.memory), d.level);
}

// The memory rows sit on either side of the two limits: 6000 is high and 5999 mid, 4000 is mid and
// 3999 low. The last two rows show that plenty of memory does not help when the processor count is
// 4 or the vendor is 0x8086.
INSTANTIATE_TEST_SUITE_P(Devices, PerformanceTest,
                         ::testing::Values(Device{0, 8, 6000, DevicePerformanceLevel::kHigh},
                                           Device{0, 8, 5999, DevicePerformanceLevel::kMid},
                                           Device{0, 8, 4000, DevicePerformanceLevel::kMid},
                                           Device{0, 8, 3999, DevicePerformanceLevel::kLow},
                                           Device{0, 4, 16000, DevicePerformanceLevel::kLow},
                                           Device{0x8086, 8, 16000, DevicePerformanceLevel::kLow}));

TEST(PerformanceTest, ComputedOnceFromThePlatform) {
  // The level is cached in static state, so a value computed earlier in the same process has to go
  // first.
  PerformanceUtil::ResetForTests();
  helpers_test::SceneEngine s;
  s.engine.platform().SetProcessorCount(8);
  s.engine.platform().SetSystemMemorySize(8000);
  EXPECT_EQ(PerformanceUtil::GetDevicePerformanceLevel(), DevicePerformanceLevel::kHigh);
  // The table above rates four processors as low, so an answer that is still high with two can
  // only be the cached one.
  s.engine.platform().SetProcessorCount(2);
  EXPECT_EQ(PerformanceUtil::GetDevicePerformanceLevel(), DevicePerformanceLevel::kHigh);
  // Keeps the level of this test's made-up device from reaching later tests.
  PerformanceUtil::ResetForTests();
}

TEST(Bezier2Test, PassesThroughItsEndsAndIsNotClamped) {
  const CommonUtility::Bezier2 b({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
  EXPECT_EQ(b.GetPointAtTime(0), Vector3(0, 0, 0));
  EXPECT_EQ(b.GetPointAtTime(1), Vector3(2, 0, 0));
  // The weights at 0.5 are 0.25, 0.5 and 0.25: x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 = 1.
  EXPECT_EQ(b.GetPointAtTime(0.5f), Vector3(1, 1, 0));
  // Past the end the weights become 1, -4 and 4: x is -4 * 1 + 4 * 2 = 4 and y is -4 * 2 = -8.
  // Clamping would have returned the end point instead.
  EXPECT_EQ(b.GetPointAtTime(2), Vector3(4, -8, 0));
}

class ObjectHelpersTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the engine must stay above the two objects
  // created in its scene.
  helpers_test::SceneEngine s;
  eng::GameObject* parent = eng::GameObject::Create("parent");
  eng::GameObject* child = eng::GameObject::Create("child");
  void SetUp() override {
    // An offset and scaled parent makes local and world values differ, so the tests can tell which
    // of them a helper preserved.
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetPosition({1, 2, 3});
    child->transform()->SetLocalEulerAngles({0, 90, 0});
  }
};

TEST_F(ObjectHelpersTest, ResetWinsOverCopy) {
  // The two flags ask for a reset and for a copy of the local values. With both set the reset
  // decides, and the child's (1, 2, 3) and its quarter turn are gone.
  GameObjectExtention::CustomSetParent(child->transform(), parent->transform(), true, true);
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(child->transform()->localScale(), Vector3::one());
  EXPECT_EQ(child->transform()->localRotation(), eng::Quaternion::identity());
}

TEST_F(ObjectHelpersTest, CopyKeepsLocalValuesAndPlainKeepsWorld) {
  GameObjectExtention::CustomSetParent(child->transform(), parent->transform(), false, true);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 2, 3));
  // The kept local position is scaled by 2 and shifted by the parent's 10 in x: 10 + 2 * 1 = 12, 2
  // * 2 = 4 and 2 * 3 = 6.
  EXPECT_EQ(child->transform()->position(), Vector3(12, 4, 6));
  eng::GameObject* other = eng::GameObject::Create("other");
  other->transform()->SetPosition({5, 5, 5});
  // With neither flag the world position is kept, so the local one must change: (5 - 10) / 2 =
  // -2.5 in x and 5 / 2 = 2.5 in y and z.
  GameObjectExtention::CustomSetParent(other->transform(), parent->transform(), false, false);
  EXPECT_EQ(other->transform()->position(), Vector3(5, 5, 5));
}

TEST_F(ObjectHelpersTest, LayersReachInactiveDescendants) {
  child->transform()->SetParent(parent->transform());
  // Deactivated before the layer is set, so a descent that skips inactive objects would leave the
  // child on layer 0.
  child->SetActive(false);
  // Without the last flag only the object itself changes layer.
  GameObjectExtention::SetLayer(parent, 5, false);
  EXPECT_EQ(child->layer(), 0);
  GameObjectExtention::SetLayer(parent, 5, true);
  EXPECT_EQ(child->layer(), 5);
  GameObjectExtention::CustomSetActive(child, true);
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(ObjectHelpersTest, RendererOrderReachesActiveRenderersOnly) {
  child->transform()->SetParent(parent->transform());
  auto* a = parent->AddComponent<eng::MeshRenderer>();
  auto* b = child->AddComponent<eng::MeshRenderer>();
  eng::GameObject* hidden = eng::GameObject::Create("hidden");
  hidden->transform()->SetParent(parent->transform());
  auto* c = hidden->AddComponent<eng::MeshRenderer>();
  // Inactive by the time Init runs, so its renderer keeps sorting order 0.
  hidden->SetActive(false);
  auto* order = parent->AddComponent<CRendererOrder>();
  // Selects the renderer route. The next test leaves isUI at its default and ends up at the canvas
  // setter.
  order->isUI = false;
  order->order = 7;
  order->Init();
  EXPECT_EQ(a->sortingOrder(), 7);
  EXPECT_EQ(b->sortingOrder(), 7);
  EXPECT_EQ(c->sortingOrder(), 0);
}

TEST_F(ObjectHelpersTest, UiOrderGoesToTheCanvasSetterWithTheLatestOrder) {
  std::vector<int> orders;
  // The setter is static and captures the local vector by reference, which is why it is cleared
  // before the test ends.
  CRendererOrder::SetCanvasOrderSetter([&](eng::GameObject*, int o) { orders.push_back(o); });
  auto* order = parent->AddComponent<CRendererOrder>();
  order->order = 3;
  order->Init();
  // A new order has no effect by itself; Init reads the field again and passes it on, giving 3 and
  // then 9.
  order->order = 9;
  order->Init();
  EXPECT_EQ(orders, (std::vector<int>{3, 9}));
  CRendererOrder::SetCanvasOrderSetter(nullptr);
}

TEST(SizeHelperTest, FactorsAgainstTheReferenceLayout) {
  EXPECT_FLOAT_EQ(SizeHelper::WidthFac(), 1.0f);
  // A width of 1500 giving factor 2 means a reference width of 750, and a height of 1334 giving 1
  // means a reference height of 1334.
  SizeHelper::SetRootSize([] { return eng::Vector2(1500, 1334); });
  EXPECT_FLOAT_EQ(SizeHelper::WidthFac(), 2.0f);
  EXPECT_FLOAT_EQ(SizeHelper::HightFac(), 1.0f);
  // The size function is static too; clearing it brings back the default for later tests.
  SizeHelper::SetRootSize(nullptr);
}

TEST(CoordinateHelperTest, FollowPointLiesOnTheFollowersPlaneUnderThePointer) {
  helpers_test::SceneEngine s;
  auto* cam = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  // The camera is tilted so that the plane facing it is not aligned with the axes; merely copying
  // the follower's z would miss it.
  cam->transform()->SetEulerAngles({20, 10, 0});
  eng::GameObject* follower = eng::GameObject::Create("follower");
  follower->transform()->SetPosition({1, -1, 6});
  const Vector3 mouse(100, 900, 0);
  const Vector3 p = CoordinateHelper::WorldFollowMousePos(follower->transform(), cam, mouse);
  const Vector3 f = cam->transform()->forward();
  // Two conditions pin down the point. A zero dot product with the camera's forward vector puts it
  // at the follower's depth, and projecting it back must land on the mouse pixel.
  EXPECT_NEAR(Vector3::Dot(p - follower->transform()->position(), f), 0.0f, 1e-3f);
  const Vector3 back = cam->WorldToScreenPoint(p);
  EXPECT_NEAR(back.x, 100, 0.05f);
  EXPECT_NEAR(back.y, 900, 0.05f);
}

TEST(CoordinateHelperTest, WorldToCanvasIsTheScreenPointOnOverlaysAndTheCanvasPointOtherwise) {
  helpers_test::SceneEngine s;
  auto* world = eng::GameObject::Create("world")->AddComponent<eng::Camera>();
  world->transform()->SetPosition({0, 0, -10});
  const Vector3 target(1, 2, 0);
  const Vector3 screen = world->WorldToScreenPoint(target);
  auto* canvas = eng::GameObject::Create("canvas")->AddComponent<eng::Canvas>();
  // No frame runs in this test, so the canvas has to be laid out by hand before it is measured.
  eng::Canvas::ForceUpdateCanvases();
  const eng::Vector2 onOverlay = CoordinateHelper::WorldToUGUIPos(world, target, canvas, nullptr);
  EXPECT_NEAR(onOverlay.x, screen.x, 1e-3f);
  EXPECT_NEAR(onOverlay.y, screen.y, 1e-3f);

  auto* uiCam = eng::GameObject::Create("uiCam")->AddComponent<eng::Camera>();
  // Far away from the world camera, so using the wrong camera for one of the two steps would give
  // a clearly different point.
  uiCam->transform()->SetPosition({500, 0, 0});
  canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(uiCam);
  // The new render mode and camera change the canvas rectangle, so it needs another layout pass.
  eng::Canvas::ForceUpdateCanvases();
  const eng::Vector2 onCamera = CoordinateHelper::WorldToUGUIPos(world, target, canvas, uiCam);
  eng::Vector2 expected;
  ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), {screen.x, screen.y},
                                                                            expected, uiCam));
  EXPECT_NEAR(onCamera.x, expected.x, 1e-3f);
  EXPECT_NEAR(onCamera.y, expected.y, 1e-3f);
  // The screen's centre is the camera canvas's centre.
  EXPECT_NEAR(CoordinateHelper::WorldToUGUIPos(world, {0, 0, 0}, canvas, uiCam).x, 0, 1e-2f);
  // Without a world camera there is nothing to project with, and the answer is the zero vector.
  EXPECT_EQ(CoordinateHelper::WorldToUGUIPos(nullptr, target, canvas, uiCam), eng::Vector2(0, 0));
}

TEST(CoordinateHelperTest, UnitsPerPixel) {
  helpers_test::SceneEngine s;
  auto* cam = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  // The numerator is twice the orthographic size, 2 * 5 units over 1334 pixels, and only by chance
  // equals the distance argument, which has no influence here. The width gives the same figure
  // because pixels are square.
  EXPECT_NEAR(CoordinateHelper::UnitsHeightPerPixel(cam, 10), 10.0f / 1334.0f, 1e-5f);
  EXPECT_NEAR(CoordinateHelper::UnitsWidthPerPixel(cam, 10), 10.0f / 1334.0f, 1e-5f);
  cam->SetOrthographic(false);
  // Perspective: twice the distance, twice the units.
  EXPECT_NEAR(CoordinateHelper::UnitsWidthPerPixel(cam, 20), 2 * CoordinateHelper::UnitsWidthPerPixel(cam, 10), 1e-5f);
}

// A camera looking straight down from 10 units onto a ground collider whose top is y = 0.
eng::Camera* GroundScene() {
  auto* cam = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  // The tests never hand the camera to the mover; this tag is what marks it as the main camera.
  cam->gameObject()->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 10, 0});
  cam->transform()->SetEulerAngles({90, 0, 0});  // straight down
  eng::GameObject* ground = eng::GameObject::Create("ground");
  // The box is 1 high and centred at -0.5, which puts its top at 0. It reaches 5 units to each
  // side.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<eng::BoxCollider>()->SetSize({10, 1, 10});
  return cam;
}

TEST(NavAgentTest, AClickSendsTheAgentToTheGroundPoint) {
  helpers_test::SceneEngine s;
  GroundScene();
  eng::GameObject* walker = eng::GameObject::Create("walker");
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->speed = 2;
  auto* move = walker->AddComponent<NavAgentMove>();
  // The middle of a 750 by 1334 screen, so the ray goes straight down from the camera to the
  // origin.
  s.Feed(eng::InputEvent::MouseMove(375, 667));
  s.Feed(eng::InputEvent::MouseButtonDown(0));
  s.Feed(eng::InputEvent::MouseButtonUp(0));
  s.Frame();
  EXPECT_NEAR(move->hitInfo.point.x, 0, 0.02f);
  EXPECT_NEAR(move->hitInfo.point.z, 0, 0.02f);
  // Now a point to the side: the agent walks there at its speed.
  s.Feed(eng::InputEvent::MouseMove(375 + 300, 667));
  s.Feed(eng::InputEvent::MouseButtonDown(0));
  s.Feed(eng::InputEvent::MouseButtonUp(0));
  s.Frame();
  const Vector3 target = agent->destination();
  EXPECT_GT(target.x, 1.0f);
  // 200 frames of 1/50 s make 4 seconds, enough for 8 units at speed 2, while the ground ends 5
  // units from the centre.
  for (int i = 0; i < 200; ++i) s.Frame();
  // Compared without tolerance: the agent must end exactly on its destination and then drop its
  // path.
  EXPECT_EQ(walker->transform()->position(), target);
  EXPECT_FALSE(agent->hasPath());
}

TEST(NavAgentTest, ATapOnNothingOrOnAnIgnoredColliderMovesNothing) {
  helpers_test::SceneEngine s;
  GroundScene();
  eng::GameObject* screen = eng::GameObject::Create("glass");  // above the ground, ignored by ray casts
  screen->transform()->SetPosition({2, 5, 0});
  // The glass spans x from -8 to 12 at height 5, so it lies between the camera and the tapped
  // ground point. A ray stopped by it would report y = 5.05 and not 0.
  screen->AddComponent<eng::BoxCollider>()->SetSize({20, 0.1f, 20});
  screen->SetLayer(2);  // "Ignore Raycast"
  eng::GameObject* walker = eng::GameObject::Create("walker");
  auto* agent = walker->AddComponent<NavMeshAgent>();
  auto* move = walker->AddComponent<NavAgentMove>();
  auto tap = [&](float x, float y) {
    s.Feed(eng::InputEvent::MouseMove(x, y));
    s.Feed(eng::InputEvent::MouseButtonDown(0));
    s.Feed(eng::InputEvent::MouseButtonUp(0));
    s.Frame();
  };
  tap(375 + 200, 667);
  EXPECT_NEAR(move->hitInfo.point.y, 0, 1e-3f) << "through the ignored glass onto the ground";
  EXPECT_TRUE(move->hitInfo.collider);
  const Vector3 onGround = agent->destination();
  tap(740, 40);  // beyond the ground: the ray meets nothing
  // A miss leaves both the agent's destination and the stored hit as the previous tap set them.
  EXPECT_EQ(agent->destination(), onGround);
  EXPECT_NEAR(move->hitInfo.point.y, 0, 1e-3f) << "the last hit stays";
}

TEST(NavAgentTest, WithoutAnAgentTapsMoveNothing) {
  helpers_test::SceneEngine s;
  // Capturing starts before the component is added, so the error is caught whether it is written
  // on adding or in the first frame. No tap is needed to provoke it.
  eng::ConsoleCapture cap;
  eng::GameObject::Create("lonely")->AddComponent<NavAgentMove>();
  s.Frame();
  EXPECT_TRUE(cap.Contains("error agent navmesh"));
}

TEST(NavAgentTest, LocomotionFollowsTheAgentAndNotesMotion) {
  helpers_test::SceneEngine s;
  eng::GameObject* walker = eng::GameObject::Create("walker");
  auto* agent = walker->AddComponent<NavMeshAgent>();
  eng::GameObject* body = eng::GameObject::Create("body");
  body->transform()->SetParent(walker->transform(), false);
  // The animator is given a raw pointer, so this shared pointer has to stay in scope while the
  // frames run.
  auto controller = std::make_shared<eng::AnimatorController>();
  // The controller has parameters but no transitions that could consume a trigger, so one that was
  // set stays readable through GetBool.
  controller->AddParameter("walk", eng::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("wait", eng::AnimatorControllerParameterType::Trigger);
  auto* animator = body->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller.get());
  auto* legs = walker->AddComponent<NavAgentLocomotion>();
  s.Frame();
  // The locomotion component takes over the movement: it turns off the agent's own position update
  // and puts the object at nextPosition, as checked further down.
  EXPECT_FALSE(agent->updatePosition);
  EXPECT_EQ(legs->anim.get(), animator) << "the animator of a child";
  agent->SetDestination({0, 0, 10});
  // Ten frames are 0.2 s, enough to be under way but well short of the goal at z = 10.
  for (int i = 0; i < 10; ++i) s.Frame();
  EXPECT_TRUE(legs->isMove);
  EXPECT_TRUE(animator->GetBool("walk"));
  EXPECT_FALSE(animator->GetBool("wait"));
  EXPECT_EQ(walker->transform()->position(), agent->nextPosition());
  EXPECT_GT(walker->transform()->position().z, 0.5f);
  // Six more seconds let the agent arrive, after which the motion flag drops and the waiting
  // trigger is set.
  for (int i = 0; i < 300; ++i) s.Frame();
  EXPECT_FALSE(legs->isMove);
  EXPECT_TRUE(animator->GetBool("wait"));
}

}  // namespace
