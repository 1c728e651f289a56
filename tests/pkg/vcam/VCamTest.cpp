/*
 * Drives a camera brain and several virtual cameras through engine frames and checks which one is
 * live and where the picture is seen from. A test sets priorities and a blend, runs a frame so
 * that the brain picks a camera, then runs further frames and compares the brain's position with
 * hand-worked points. The frame that makes a switch only starts the blend and adds no progress, so
 * five frames of 0.1 s after it are half of a 1 s blend.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"

namespace pkg::vcam {
namespace {

using eng::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR((a - b).magnitude(), 0, eps) << a << " vs " << b;
}

// The engine is a member, so it exists before the constructor body loads the scene and creates
// objects in it. The brain shares its object with the real camera, which lets the tests read the
// result from the brain's transform and the camera's field of view.
class VCamTest : public ::testing::Test {
 protected:
  VCamTest() {
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    camera = cameraObject->AddComponent<eng::Camera>();
    brain = cameraObject->AddComponent<CameraBrain>();
  }
  // The default priority is the same for each camera, so among those created with it the latest
  // one wins.
  VirtualCamera* Cam(const char* name, const Vector3& at, int priority = 10) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->SetPriority(priority);
    return cam;
  }
  Vector3 Seen() const { return brain->transform()->position(); }
  void Run(int frames, double dt = 0.1) { engine.RunFrames(frames, dt); }

  eng::Engine engine;
  eng::Camera* camera;
  CameraBrain* brain;
};

TEST_F(VCamTest, HighestPriorityIsLiveAndTiesGoToTheLatest) {
  VirtualCamera* a = Cam("a", {1, 0, 0}, 10);
  VirtualCamera* b = Cam("b", {2, 0, 0}, 10);
  VirtualCamera* c = Cam("c", {3, 0, 0}, 5);
  Run(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "enabled last among equals";
  EXPECT_FALSE(brain->IsBlending()) << "the first camera cuts in";
  ExpectNear(Seen(), {2, 0, 0});
  a->MoveToTopOfPrioritySubqueue();
  // A cut completes the switch within one frame. With a timed blend the outgoing camera would
  // still count as live, and the IsLive check on it below would fail.
  brain->SetDefaultBlend({BlendDefinition::Style::Cut, 0});
  Run(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  c->SetPriority(11);
  Run(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);
  EXPECT_TRUE(c->IsLive());
  EXPECT_FALSE(a->IsLive());
  // The choice falls back to a and not b, because a keeps the place at the head of its equals that
  // it was given above.
  c->SetEnabled(false);
  Run(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(VCamTest, EaseInOutBlendPassesTheMidpointHalfWay) {
  VirtualCamera* from = Cam("from", {0, 0, 0});
  // The first camera must be live before the second appears; otherwise there would be nothing to
  // blend from.
  Run(1);
  VirtualCamera* to = Cam("to", {10, 0, 0}, 20);
  from->mutableLens().fieldOfView = 40;
  to->mutableLens().fieldOfView = 80;
  brain->SetDefaultBlend({BlendDefinition::Style::EaseInOut, 1});
  Run(1);  // the switch: the blend starts here
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveBlend()->camB.get(), to);
  EXPECT_EQ(brain->ActiveBlend()->camA.get(), from);
  EXPECT_TRUE(from->IsLive()) << "the outgoing camera is live until the blend ends";
  Run(5);
  ExpectNear(Seen(), {5, 0, 0});
  EXPECT_NEAR(camera->fieldOfView(), 60, 1e-3f);
  Run(2);
  // At 0.7 of the time the eased share is 3 * 0.49 - 2 * 0.343 = 0.784, so x is about 7.84 where a
  // linear blend would give 7.
  EXPECT_GT(Seen().x, 5 + 2.0f) << "eased: faster in the middle";
  Run(3);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(Seen(), {10, 0, 0});
  EXPECT_NEAR(camera->fieldOfView(), 80, 1e-4f);
}

struct StyleCase {
  BlendDefinition::Style style;
  float expectedAtQuarter;  // share of the way after a quarter of the blend
};

TEST_F(VCamTest, BlendStylesShapeTheHandOver) {
  // Shares at a quarter of the time: EaseIn gives about 0.109, EaseOut about 0.297 and HardOut
  // about 0.578. Cut is at its end straight away, although the loop gives it a time of 2 s like
  // the rest.
  const StyleCase cases[] = {
      {BlendDefinition::Style::Linear, 0.25f},
      {BlendDefinition::Style::EaseInOut, 0.15625f},
      {BlendDefinition::Style::EaseIn, 0.25f * 0.25f * 1.75f},
      {BlendDefinition::Style::EaseOut, 0.25f * (1 + 0.25f - 0.0625f)},
      {BlendDefinition::Style::HardIn, 0.015625f},
      {BlendDefinition::Style::HardOut, 1 - 0.75f * 0.75f * 0.75f},
      {BlendDefinition::Style::Cut, 1},
  };
  VirtualCamera* home = Cam("home", {0, 0, 0}, 10);
  VirtualCamera* away = Cam("away", {8, 0, 0}, 0);
  Run(1);
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(int(c.style));
    // Cuts back home before each case, so that no blend left over from the previous style shifts
    // the starting point. The style under test is set only afterwards, before the priority change
    // that triggers the switch.
    brain->SetDefaultBlend({BlendDefinition::Style::Cut, 0});
    away->SetPriority(0);
    home->SetPriority(10);
    Run(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), home);
    brain->SetDefaultBlend({c.style, 2});
    away->SetPriority(20);
    Run(1);
    Run(5);  // 0.5 of 2 s
    EXPECT_NEAR(Seen().x, 8 * c.expectedAtQuarter, 1e-3f);
  }
}

// Entries match on the names of the outgoing and incoming cameras, and kAnyCamera stands for
// either side. From board to ready there is no exact entry, so the wildcard one with 3 s applies;
// for a pair that nothing matches, the blend passed in comes back. The run then uses the 0.4 s
// entry: two frames after the switch x is half of 4.
TEST_F(VCamTest, CustomBlendsByCameraName) {
  VirtualCamera* ready = Cam("ready", {0, 0, 0}, 10);
  VirtualCamera* board = Cam("board", {4, 0, 0}, 0);
  Cam("other", {9, 0, 0}, 0);
  auto& table = brain->mutableCustomBlends().customBlends;
  table.push_back({"ready", "board", {BlendDefinition::Style::Linear, 0.4f}});
  table.push_back({BlenderSettings::kAnyCamera, "other", {BlendDefinition::Style::Cut, 0}});
  table.push_back({"board", BlenderSettings::kAnyCamera, {BlendDefinition::Style::Linear, 3}});
  EXPECT_FLOAT_EQ(brain->LookupBlend(ready, board).time, 0.4f);
  EXPECT_EQ(brain->customBlends().GetBlendForVirtualCameras("x", "other", {}).style, BlendDefinition::Style::Cut);
  EXPECT_FLOAT_EQ(brain->customBlends().GetBlendForVirtualCameras("board", "ready", {}).time, 3);
  EXPECT_FLOAT_EQ(brain->customBlends().GetBlendForVirtualCameras("x", "y", {BlendDefinition::Style::Linear, 7}).time, 7);
  Run(1);
  board->SetPriority(30);
  Run(1);
  Run(2);
  ExpectNear(Seen(), {2, 0, 0});
  Run(2);
  EXPECT_FALSE(brain->IsBlending());
}

// The follow offset is added to the target's position, {1, 0, 1} + {0, 2, -3} = {1, 2, -2}, and
// the view direction runs from there to the toy. A moved target is caught up with in one frame,
// and the virtual camera's own transform moves along.
TEST_F(VCamTest, FollowWithOffsetAndLookAt) {
  eng::GameObject* toy = eng::GameObject::Create("toy");
  toy->transform()->SetPosition({1, 0, 1});
  VirtualCamera* cam = Cam("cam", {0, 0, 0});
  cam->SetFollow(toy->transform());
  cam->SetFollowOffset({0, 2, -3});
  cam->SetLookAt(toy->transform());
  Run(1);
  ExpectNear(Seen(), {1, 2, -2});
  ExpectNear(brain->transform()->forward(), Vector3(0, -2, 3).normalized());
  toy->transform()->SetPosition({5, 0, 0});
  Run(1);
  ExpectNear(Seen(), {5, 2, -3});
  ExpectNear(cam->transform()->position(), {5, 2, -3});
}

TEST_F(VCamTest, TimeScaleIndependenceAndUpdateMethods) {
  Cam("from", {0, 0, 0}, 10);
  Run(1);
  VirtualCamera* to = Cam("to", {10, 0, 0}, 20);
  brain->SetDefaultBlend({BlendDefinition::Style::Linear, 1});
  eng::Time::SetTimeScale(0);
  // The first of these frames makes the switch even though time stands still; only the blend's
  // progress waits.
  Run(3);
  EXPECT_NEAR(Seen().x, 0, 1e-4f) << "a paused game holds the blend";
  brain->SetIgnoreTimeScale(true);
  Run(2);
  EXPECT_NEAR(Seen().x, 2, 1e-4f);
  eng::Time::SetTimeScale(1);
  brain->SetIgnoreTimeScale(false);

  brain->SetUpdateMethod(CameraBrain::UpdateMethod::ManualUpdate);
  Run(2);
  EXPECT_NEAR(Seen().x, 2, 1e-4f);
  // One manual call advances the blend by a single frame's 0.1 s; the two frames that passed
  // without an update are not made up for.
  brain->ManualUpdate();
  EXPECT_NEAR(Seen().x, 3, 1e-4f);

  brain->SetUpdateMethod(CameraBrain::UpdateMethod::FixedUpdate);
  engine.RunFrame(0.01);  // no physics step yet
  EXPECT_NEAR(Seen().x, 3, 1e-4f);
  // The 0.01 s left from the frame before joins these 0.03 s to fill two steps, moving the camera
  // 0.04 * 10 = 0.4 further.
  engine.RunFrame(0.03);  // two steps of 0.02
  EXPECT_NEAR(Seen().x, 3.4f, 1e-3f);
  EXPECT_TRUE(to->IsLive());
}

TEST_F(VCamTest, BrokenOffBlendStartsFromThePictureItReached) {
  VirtualCamera* a = Cam("a", {0, 0, 0}, 10);
  Run(1);
  VirtualCamera* b = Cam("b", {10, 0, 0}, 20);
  brain->SetDefaultBlend({BlendDefinition::Style::Linear, 1});
  Run(6);  // half-way: at 5
  ExpectNear(Seen(), {5, 0, 0});
  b->SetPriority(0);  // back to a, blending from the middle
  Run(1);
  ASSERT_TRUE(brain->IsBlending());
  // The outgoing side is the picture reached so far and not a camera, so camA is null. The new
  // blend takes its full 1 s from there: half-way between 5 and 0 is 2.5.
  EXPECT_EQ(brain->ActiveBlend()->camA.get(), nullptr);
  ExpectNear(Seen(), {5, 0, 0});
  Run(5);
  ExpectNear(Seen(), {2.5f, 0, 0});
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

}  // namespace
}  // namespace pkg::vcam
