// The end scene on the game scene: a hand holding a small soft cube, dragged within its
// limits, a tap that throws, the camera following the flight and the landing on ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/bundles/Asset.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/FallToyCtrl.h"
#include "paint/toys/TriggerGround.h"
#include "pkg/gesture/GestureService.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"
#include "pkg/softbody/SolverFixedUpdater.h"
#include "pkg/vcam/VirtualCamera.h"
#include "steps/squishy/EndSceneStep.h"
#include "tests/steps/MakingStepTest.h"

namespace making_test {
namespace {

using Kel::EndSceneStep;

constexpr float kReleaseAt = 0.3f;  // the throw clip's release, seconds

// Plays the end scene with a stage, a hand and a soft toy made in code, so the tests know the
// sizes, the release time and the throw target. SetUp places them, Start hands them to the step
// and runs a frame, Held waits until the toy sits in the hand, and a tap or a drag follows. During
// a throw the step's flags isThrow, cameraFollow and landed come on in that order, and the tests
// check the positions of body and camera between them.
class EndSceneStepTest : public MakingStepTest {
 protected:
  void SetUp() override {
    MakingStepTest::SetUp();
    if (HasFatalFailure()) return;
    // With a single entry the step's choice is known: the name matches the animator state made in
    // MakeHand, and the position becomes the local position of ThrowPos.
    Kel::ColorMgr::Instance()->FallToyAnis = {Throw("throw", {0, 3, 4})};
    root = eng::GameObject::Create("EndScenePos");
    root->transform()->SetPosition({40, 0, 0});
    ground = eng::GameObject::Create("Ground");
    ground->transform()->SetParent(root->transform(), false);
    // The box is 1 high and centred at -0.5, so its top lies at height 0, 3 units below the hand.
    // It reaches from z -11 to z 19 on the stage, well past the target at z 4.
    ground->transform()->SetLocalPosition({0, -0.5f, 4});
    ground->AddComponent<eng::BoxCollider>()->SetSize({30, 1, 30});
    ground->SetTag(Kel::TriggerGround::kGroundTag);
    throwPos = eng::GameObject::Create("ThrowPos");
    throwPos->transform()->SetParent(root->transform(), false);
    camera = eng::GameObject::Create("EndCamera")->AddComponent<pkg::vcam::VirtualCamera>();
    camera->transform()->SetPosition({40, 4, -6});
    MakeHand();
    MakeToy();
  }

  static Kel::FallToyAni Throw(const char* name, const eng::Vector3& pos) {
    Kel::FallToyAni a;
    a.Name = name;
    a.Pos = pos;
    return a;
  }

  void MakeHand() {
    hand = eng::GameObject::Create("Hand");
    hand->transform()->SetParent(root->transform(), false);
    hand->transform()->SetLocalPosition({0, 3, 0});
    toyPoint = eng::GameObject::Create("HandToyPos")->transform();
    toyPoint->SetParent(hand->transform(), false);
    eng::GameObject::Create("followCollider")->transform()->SetParent(toyPoint, false);
    ctrl = hand->AddComponent<Kel::FallToyCtrl>();
    ctrl->ToyPos = eng::Ref<eng::Transform>(toyPoint);
    clip = std::make_shared<eng::AnimationClip>();
    clip->SetName("throw");
    clip->SetCurve("", "Transform", "localEulerAngles.x", eng::AnimationCurve::Linear(0, 0, 1, -30));
    eng::AnimationEvent release;
    // The event names the function that lets the toy go, so the release comes 0.3 seconds into the
    // clip and not with the tap.
    release.time = kReleaseAt;
    release.functionName = "ThrowToy";
    clip->AddEvent(release);
    controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("idle", nullptr);
    controller->AddState("throw", clip.get());
    animator = hand->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
  }

  void MakeToy() {
    boxMesh = Kel::AssetBundleManager::LoadResource<eng::Mesh>("Level", "mesh_box");
    ASSERT_NE(boxMesh, nullptr);
    toy = eng::GameObject::Create("Toy");
    // Far from the hand, which is at x 40, so the first test can see the step bring the toy over.
    toy->transform()->SetPosition({0, 2.35f, 3.3f});
    eng::GameObject* solverObject = eng::GameObject::Create("Solver");
    solverObject->transform()->SetParent(toy->transform(), false);
    solver = solverObject->AddComponent<pkg::softbody::ParticleSolver>();
    solverObject->AddComponent<pkg::softbody::SolverFixedUpdater>();
    eng::GameObject* bodyObject = eng::GameObject::Create("Softbody");
    // The body stays inactive until its mesh, attachment and landing trigger are in place. The
    // soft body and the attachment are disabled even after that, because the step has to enable
    // them itself once the toy is held.
    bodyObject->SetActive(false);
    bodyObject->transform()->SetParent(solverObject->transform(), false);
    // The cube becomes 0.4 wide in the world, so the particle spacing of 0.25 is 0.1 there, and
    // the sensor radius of 0.7 is 0.28, which is 0.08 beyond the faces at 0.2.
    bodyObject->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    bodyObject->AddComponent<eng::MeshFilter>()->SetSharedMesh(dynamic_cast<eng::Mesh*>(boxMesh->asset()));
    body = bodyObject->AddComponent<pkg::softbody::SoftBody>();
    body->SetParticleSpacing(0.25f);  // in the unit box's own units
    body->SetEnabled(false);
    bodyObject->AddComponent<pkg::softbody::ParticleAttachment>()->SetEnabled(false);
    eng::GameObject* trigger = eng::GameObject::Create("Trigger");
    trigger->transform()->SetParent(bodyObject->transform(), false);
    auto* sensor = trigger->AddComponent<eng::SphereCollider>();
    sensor->SetRadius(0.7f);  // in the body's scale: a little beyond its faces
    sensor->SetIsTrigger(true);
    trigger->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);  // contacts are reported where a body takes part
    landing = trigger->AddComponent<Kel::TriggerGround>();
    bodyObject->SetActive(true);
  }

  // Makes a new step and chart on each call, so one test can run several models in turn. SoftBody
  // goes in as null because the step writes it at its end, which the first test checks.
  StepFlowchart* Start(int toyType = 1) {
    step = std::make_shared<EndSceneStep>();
    step->VirtualCamera = eng::Ref<pkg::vcam::VirtualCamera>(camera);
    step->HandToyPos = eng::Ref<eng::Transform>(toyPoint);
    step->HandGo = eng::Ref<eng::GameObject>(hand);
    step->LimitX = 2;
    step->LimitY = 2;
    step->RotationSpeed = 0.01f;
    chart = Chart(step, {Object("GoModel", toy), Object("ThrowPos", throwPos), Object("EndScenePos", root),
                         Integer("ToyType", toyType), Object("SoftBody", nullptr)});
    chart->Begin();
    Frame();
    return chart;
  }
  // Until the toy is held in the hand (two settling waits).
  void Held() { FramesFor(0.45); }
  eng::Vector3 BodyAt() const { return body->transform()->position(); }
  // The end scene loaded under the stage, or null.
  eng::GameObject* EndScene() const {
    for (int i = 0; i < root->transform()->childCount(); ++i) {
      eng::GameObject* child = root->transform()->GetChild(i)->gameObject();
      // With a start of 0 rfind can match just at the beginning, so this is a prefix test that
      // passes over the stage's other children, such as the ground and the hand.
      if (child->name().rfind("scene_", 0) == 0) return child;
    }
    return nullptr;
  }
  // Counts the console lines that mention the damage sound. The bounce test compares two counts,
  // so it does not matter how many lines one request writes.
  int DamageSounds() const {
    return int(std::count_if(console.lines().begin(), console.lines().end(),
                             [](const eng::ConsoleCapture::Line& l) { return l.text.find("damage") != std::string::npos; }));
  }

  eng::GameObject* root = nullptr;
  eng::GameObject* ground = nullptr;
  eng::GameObject* throwPos = nullptr;
  pkg::vcam::VirtualCamera* camera = nullptr;
  eng::GameObject* hand = nullptr;
  eng::Transform* toyPoint = nullptr;
  Kel::FallToyCtrl* ctrl = nullptr;
  std::shared_ptr<eng::AnimationClip> clip;
  std::shared_ptr<eng::AnimatorController> controller;
  eng::Animator* animator = nullptr;
  std::shared_ptr<Kel::Asset> boxMesh;
  eng::GameObject* toy = nullptr;
  pkg::softbody::ParticleSolver* solver = nullptr;
  pkg::softbody::SoftBody* body = nullptr;
  Kel::TriggerGround* landing = nullptr;
  std::shared_ptr<EndSceneStep> step;
  StepFlowchart* chart = nullptr;
};

TEST_F(EndSceneStepTest, ATapThrowsTheToyTheCameraFollowsAndTheLandingEndsTheStep) {
  Start();
  EXPECT_EQ(toy->transform()->parent(), root->transform()) << "the toy is brought into the end scene";
  EXPECT_LT((toy->transform()->position() - toyPoint->position()).magnitude(), 1e-4f);
  EXPECT_EQ(solver->gravity(), eng::Vector3(0, 0, 0));
  EXPECT_EQ(throwPos->transform()->localPosition(), eng::Vector3(0, 3, 4)) << "the chosen throw's target";
  EXPECT_EQ(animator->speed(), 0) << "the hand waits, frozen";
  EXPECT_FALSE(body->enabled());
  EXPECT_NE(EndScene(), nullptr) << "the end scene of model 1 dresses the stage";

  Held();
  EXPECT_TRUE(body->enabled());
  auto* hold = body->gameObject()->GetComponent<pkg::softbody::ParticleAttachment>();
  EXPECT_TRUE(hold->enabled());
  EXPECT_EQ(hold->target(), toyPoint->Find("followCollider"));
  const eng::Vector3 held = BodyAt();
  FramesFor(0.5);
  EXPECT_LT((BodyAt() - held).magnitude(), 0.05f) << "held without gravity";

  const eng::Vector3 cameraBefore = camera->transform()->position();
  TapWorld(held);
  EXPECT_FALSE(step->isThrow()) << "the camera backs away first";
  // The tap first moves the camera back by 3 units, and the hand's animation starts after that;
  // 0.85 seconds covers the wait.
  FramesFor(0.85);
  EXPECT_TRUE(step->isThrow());
  EXPECT_EQ(animator->speed(), 1);
  EXPECT_NEAR((camera->transform()->position() - cameraBefore).magnitude(), 3, 0.01f);
  EXPECT_NEAR(solver->gravity().y, 0, 1e-6f) << "riding in the hand until the release";

  FramesFor(kReleaseAt + 0.05);
  ASSERT_TRUE(step->cameraFollow()) << "released";
  EXPECT_NEAR(solver->gravity().y, -9.8f, 1e-4f);
  const eng::Vector3 released = BodyAt();
  const eng::Vector3 cameraAtRelease = camera->transform()->position();
  FramesFor(0.2);
  const eng::Vector3 flown = BodyAt() - released;
  EXPECT_GT(flown.z, 0.2f) << "thrown towards the target";
  // Both movements are counted from the same moment, so their difference stays near zero as long
  // as the offset holds.
  EXPECT_LT(((camera->transform()->position() - cameraAtRelease) - flown).magnitude(), 0.05f)
      << "the camera keeps its offset from the toy";

  // At most 180 frames, so a toy that misses the ground fails at the assertion below and does not
  // hang the test.
  for (int i = 0; i < 180 && !step->landed(); ++i) Frame();
  ASSERT_TRUE(step->landed());
  EXPECT_FALSE(step->cameraFollow());
  EXPECT_TRUE(AskedForSound("damage"));
  EXPECT_FALSE(step->IsCompleted()) << "a moment after the landing";
  FramesFor(0.15);
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(body->enabled());
  EXPECT_EQ(chart->GetGameObjectParameter("SoftBody"), body->gameObject());
}

TEST_F(EndSceneStepTest, TheGroundCountsOnlyAfterTheThrowAndOnlyOnce) {
  Start();
  Held();
  // The held toy brushed by the ground: nothing ends.
  ground->transform()->SetPosition(BodyAt());
  FramesFor(0.3);
  // Back to where SetUp put it, so the later throw meets its top at height 0 again.
  ground->transform()->SetLocalPosition({0, -0.5f, 4});
  FramesFor(0.3);
  EXPECT_FALSE(step->landed());
  EXPECT_FALSE(step->IsCompleted());

  step->DelayTime = 1;  // time for a bounce before the end
  TapWorld(BodyAt());
  FramesFor(0.85 + kReleaseAt + 0.05);
  for (int i = 0; i < 180 && !step->landed(); ++i) Frame();
  ASSERT_TRUE(step->landed());
  const int sounds = DamageSounds();
  // From 1.5 units up, a fall at 9.8 takes about 0.55 seconds, so the second contact comes within
  // the 0.9 seconds waited here.
  body->transform()->SetPosition(BodyAt() + eng::Vector3(0, 1.5f, 0));  // up again, and down: a bounce
  FramesFor(0.9);
  EXPECT_EQ(DamageSounds(), sounds) << "the landing is played once";
  EXPECT_FALSE(step->IsCompleted());
  // 0.9 and 0.15 make 1.05 seconds since the first landing, just past DelayTime; had the bounce
  // restarted the delay, the step would still be running.
  FramesFor(0.15);
  EXPECT_TRUE(step->IsCompleted()) << "a second after the first landing";
}

TEST_F(EndSceneStepTest, AHeldPressDragsTheHandWithinItsLimits) {
  Start();
  Held();
  const eng::Vector3 start = toyPoint->position();
  const eng::Vector2 at = ScreenOf(BodyAt());
  Finger(eng::TouchPhase::Began, at.x, at.y);
  FramesFor(0.25);  // past the tap threshold
  // The hand nears the finger bit by bit, so even 30 moves to the same point leave it short of the
  // full unit.
  for (int i = 0; i < 30; ++i) Finger(eng::TouchPhase::Moved, at.x + 100, at.y);  // 1 unit right
  const eng::Vector3 dragged = toyPoint->position();
  EXPECT_GT(dragged.x - start.x, 0.3f) << "on its way to a unit to the right";
  EXPECT_LT(dragged.x - start.x, 1.0f);
  EXPECT_NEAR(dragged.z, start.z, 1e-4f);
  // Such a move is refused as a whole and not cut to the limit: the hand stays where it was,
  // although that is still less than 2 units out.
  for (int i = 0; i < 30; ++i) Finger(eng::TouchPhase::Moved, at.x + 300, at.y);  // 3 units: past the limit of 2
  EXPECT_NEAR(toyPoint->position().x, dragged.x, 1e-5f) << "a move beyond the limit moves nothing";
  Finger(eng::TouchPhase::Ended, at.x + 300, at.y);
  EXPECT_FALSE(step->isThrow()) << "a long press is no tap";
  // Longer than the 0.85 seconds a tap needs before the throw, so a throw that was merely delayed
  // would show.
  FramesFor(1.5);
  EXPECT_FALSE(step->isThrow());
}

TEST_F(EndSceneStepTest, TheEndSceneIsChosenByToyModel) {
  struct Case {
    int toyType;
    const char* scene;
  };
  for (const Case& c : {Case{0, "scene_000(Clone)"}, Case{2, "scene_002(Clone)"}, Case{5, "scene_002(Clone)"}}) {
    Start(c.toyType);
    ASSERT_NE(EndScene(), nullptr) << c.toyType;
    EXPECT_EQ(EndScene()->name(), c.scene) << c.toyType;
    chart->End(false);
    // EndScene returns the first matching child of the stage, so the old scene must leave the
    // stage or the next pass would read its name.
    EndScene()->transform()->SetParent(nullptr);
  }
}

TEST_F(EndSceneStepTest, AToyThatNeverLandsKeepsTheStepAndTheCameraStopsFollowing) {
  ground->SetActive(false);
  Start();
  // This has to follow Start, as the step loads the scene when it begins.
  EndScene()->SetActive(false);  // and the end scene's own ground
  Held();
  TapWorld(BodyAt());
  FramesFor(0.85 + kReleaseAt + 0.05);
  ASSERT_TRUE(step->cameraFollow());
  // Without a landing, time alone has to end the following, and it must have done so by now.
  FramesFor(10.1);
  EXPECT_FALSE(step->cameraFollow());
  const eng::Vector3 stopped = camera->transform()->position();
  FramesFor(0.3);
  EXPECT_EQ(camera->transform()->position(), stopped) << "the toy falls on, the camera stays";
  EXPECT_FALSE(step->IsCompleted());
}

}  // namespace
}  // namespace making_test
