/*
 * Plays tween, path, animation and camera operations in small flowcharts and checks movement,
 * completion and clean-up at chosen frame counts. A frame is 0.02 s, so a tween of the default 1 s
 * takes 50 of them, and a few extra frames let the operation notice the end. Checks placed between
 * two possible end times show which run, or which duration setting, completed an operation. The
 * animation fixture adds an animated object with two clips; the camera fixture adds a main camera
 * whose brain chooses between two virtual cameras by priority.
 */
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/console/Console.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "pkg/tween/TweenPath.h"
#include "pkg/tween/Tweens.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"
#include "stepflow/ops/DOLocalMove.h"
#include "stepflow/ops/DOLocalRotate.h"
#include "stepflow/ops/DOLocalScale.h"
#include "stepflow/ops/DOMove.h"
#include "stepflow/ops/DOPath.h"
#include "stepflow/ops/DORotate.h"
#include "stepflow/ops/PlayAnimation.h"
#include "stepflow/ops/SetFollowTarget.h"
#include "stepflow/ops/SwitchCamera.h"
#include "stepflow/ops/SwitchProjection.h"
#include "stepflow/ops/WaitSeconds.h"
#include "tests/stepflow/ops/OpsFixture.h"

namespace Kel::testing {
namespace {

using eng::Vector3;
using Type = StepParameter::ParameterType;
using Style = pkg::vcam::BlendDefinition::Style;

::testing::AssertionResult Near(const Vector3& a, const Vector3& b) {
  // Measures the distance between the points, so the three axes share one tolerance of 0.001. Sums
  // of many frame steps carry rounding errors that exact equality would reject.
  if ((a - b).magnitude() < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

class MotionOperationsTest : public OpsFixture {
 protected:
  eng::GameObject* Thing(const char* name, const Vector3& at) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
  }
  // Binds the target directly instead of through a chart parameter. It fits operation types with
  // such a Target, so the animation tests use it too.
  template <class T>
  std::shared_ptr<T> TweenOp(const char* name, eng::GameObject* target) {
    auto op = Op<T>(name);
    op->Target.IsCustomize = true;
    op->Target.CustomValue = eng::Ref<eng::GameObject>(target);
    return op;
  }
};

TEST_F(MotionOperationsTest, RelativeScaleWithAFrozenAxis) {
  eng::GameObject* toy = Thing("toy", {});
  toy->transform()->SetLocalScale({1, 3, 1});
  auto grow = TweenOp<DOLocalScale>("grow", toy);
  grow->IsRelative = true;
  // x and z end at 1 × 2 = 2, not at 1 + 2 = 3, while the frozen y keeps its 3 and ignores the
  // value given for it.
  grow->ScaleValue = {2, 2, 2};
  grow->IsFreezeY = true;
  Build().Step("s").Operation(grow).Wire(-1, 0);
  chart->Begin();
  Frames(51);
  EXPECT_TRUE(grow->IsCompleted());
  EXPECT_TRUE(Near(toy->transform()->localScale(), {2, 3, 2}));
}

TEST_F(MotionOperationsTest, WorldMoveRelativeToItselfOrAReference) {
  eng::GameObject* brush = Thing("brush", {1, 1, 1});
  eng::GameObject* cup = Thing("cup", {10, 5, 0});
  auto own = TweenOp<DOMove>("own", brush);
  own->IsRelative = true;
  // Without a reference the offset counts from the target itself: (1, 1, 1) + (0, 2, 0) = (1, 3,
  // 1).
  own->MoveValue = {0, 2, 0};
  Build().Step("one").Operation(own).Wire(-1, 0);
  auto toCup = TweenOp<DOMove>("toCup", brush);
  toCup->IsRelative = true;
  toCup->Reference.IsCustomize = true;
  toCup->Reference.CustomValue = eng::Ref<eng::GameObject>(cup);
  // With a reference the offset counts from the cup: (10, 5, 0) + (0, 1, 0) = (10, 6, 0). Freezing
  // z then keeps the brush's own 1 in place of that 0.
  toCup->MoveValue = {0, 1, 0};
  toCup->IsFreezeZ = true;
  Build().Step("two").Operation(toCup).Wire(-1, 0);
  chart->Begin();
  Frames(50);
  EXPECT_TRUE(Near(brush->transform()->position(), {1, 3, 1}));
  Frames(52);  // the second step begins in the next pass
  EXPECT_TRUE(Near(brush->transform()->position(), {10, 6, 1})) << "z stays where the brush was";
  EXPECT_TRUE(chart->IsCompleted());
}

TEST_F(MotionOperationsTest, AllAxesFrozenCompletesWithoutATween) {
  eng::GameObject* toy = Thing("toy", {});
  auto still = TweenOp<DOLocalRotate>("still", toy);
  // No axis is left to turn, so no tween exists whose end could complete the operation; completion
  // has to come within Begin().
  still->IsFreezeX = still->IsFreezeY = still->IsFreezeZ = true;
  still->EulerAngles = {0, 90, 0};
  Build().Step("s").Operation(still).Wire(-1, 0);
  chart->Begin();
  EXPECT_TRUE(still->IsCompleted());
  EXPECT_EQ(pkg::tween::Tweens::TotalActiveTweens(), 0);
}

TEST_F(MotionOperationsTest, ATweenIsKilledByBackSoItCannotEndALaterRun) {
  eng::GameObject* toy = Thing("toy", {});
  auto move = TweenOp<DOLocalMove>("move", toy);
  move->MoveValue = {1, 0, 0};
  Build().Step("s").Operation(move).Wire(-1, 0);
  chart->Begin();
  Frames(25);  // half-way
  EXPECT_NEAR(toy->transform()->localPosition().x, 0.5f, 1e-3f);
  chart->Back(1);  // the same step again, from x = 0.5
  EXPECT_EQ(pkg::tween::Tweens::TotalActiveTweens(), 1) << "the first run's tween is gone";
  // The first tween had 25 frames left, so its end would fall within these 30. The new run has
  // spent 0.6 s going from 0.5 towards 1, which gives 0.8; a frame moves 0.01, so the tolerance
  // allows for about two.
  Frames(30);  // past the end of the first tween's second
  EXPECT_FALSE(move->IsCompleted()) << "the old tween's completion does not end this run";
  EXPECT_NEAR(toy->transform()->localPosition().x, 0.5f + 0.5f * 0.6f, 2e-2f);
  Frames(25);
  EXPECT_TRUE(move->IsCompleted());

}

TEST_F(MotionOperationsTest, AStepEndedEarlyLetsItsTweenFinishWithoutEndingALaterRun) {
  eng::GameObject* lid = Thing("lid", {});
  auto open = TweenOp<DOLocalMove>("open", lid);
  open->MoveValue = {5, 0, 0};
  auto wait = Op<WaitSeconds>("wait");
  wait->WaitTime = 100;
  Build().Step("s").Operation(open).Operation(wait).Wire(-1, 0).Wire(-1, 1);
  chart->Begin();
  // Ten frames are 0.2 s, so x is about 5 × 0.2 = 1 when the chart ends. The tween has to outlive
  // its operation to bring the lid to 5.
  Frames(10);
  chart->End(false);  // ends the step early, the tween half-way
  EXPECT_LT(lid->transform()->localPosition().x, 2.0f);
  Frames(50);
  EXPECT_TRUE(Near(lid->transform()->localPosition(), {5, 0, 0})) << "not frozen half-way";

  // Skipped, then run again (Back) before the old tween is through: the old tween is
  // stopped by the new run, and its end is not the new run's end.
  lid->transform()->SetLocalPosition({});
  auto again = TweenOp<DOLocalMove>("again", lid);
  again->MoveValue = {5, 0, 0};
  auto hold = Op<WaitSeconds>("hold");
  // The long waits keep steps "s" and "t" from ending by themselves, so the chart changes step
  // through Skip and Back alone.
  hold->WaitTime = 100;
  auto later = Op<WaitSeconds>("later");
  later->WaitTime = 100;
  StepFlowchart* other = eng::GameObject::Create("other")->AddComponent<StepFlowchart>();
  StepFlowchartBuilder(*other).Step("s").Operation(again).Operation(hold).Wire(-1, 0).Wire(-1, 1);
  StepFlowchartBuilder(*other).Step("t").Operation(later).Wire(-1, 0);
  other->Begin();
  Frames(10);
  other->Skip(1);
  // Twenty frames at 0.1 a frame bring x to about 2, which shows that the skip left the first
  // tween running.
  Frames(10);
  EXPECT_GT(lid->transform()->localPosition().x, 1.5f) << "still opening after the skip";
  other->Back(2);  // back to "s"
  Frames(1);
  EXPECT_EQ(pkg::tween::Tweens::TotalActiveTweens(), 1) << "one tween moves the lid";
  // The new run is now 41 frames old. The first tween was 20 frames in when Back was called and
  // would have ended 30 frames later, whereas the new one needs 50; the 15 frames that follow take
  // it past that.
  Frames(40);
  EXPECT_FALSE(again->IsCompleted()) << "the first tween's time has passed, the new run goes on";
  Frames(15);
  EXPECT_TRUE(again->IsCompleted());
  EXPECT_TRUE(Near(lid->transform()->localPosition(), {5, 0, 0}));
}

class AnimationOperationTest : public MotionOperationsTest {
 protected:
  // The idle state plays until a test asks for another. It holds x at 0 for 0.2 s, whereas wave
  // raises x from 0 to 5 in 0.5 s, so the hand's x tells how far wave has played.
  void SetUp() override {
    hand = Thing("hand", {});
    idle = std::make_shared<eng::AnimationClip>();
    idle->SetName("idle");
    idle->SetCurve("", "Transform", "localPosition.x", eng::AnimationCurve::Linear(0, 0, 0.2f, 0));
    wave = std::make_shared<eng::AnimationClip>();
    wave->SetName("wave");
    wave->SetCurve("", "Transform", "localPosition.x", eng::AnimationCurve::Linear(0, 0, 0.5f, 5));
    controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("idle", idle.get());
    controller->AddState("wave", wave.get());
    animator = hand->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
  }
  eng::GameObject* hand = nullptr;
  // The controller and the animator are given bare pointers, so the fixture holds the owners for
  // the length of the test.
  std::shared_ptr<eng::AnimationClip> idle, wave;
  std::shared_ptr<eng::AnimatorController> controller;
  eng::Animator* animator = nullptr;
};

TEST_F(AnimationOperationTest, CompletesWhenTheNewStateHasPlayedThrough) {
  // With idle past its end, the normalized time is already at least 1. An operation that looked at
  // that number without checking which state it belongs to would complete straight away.
  Frames(20);  // idle (0.2 s) has played through
  ASSERT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
  auto play = TweenOp<PlayAnimation>("play", hand);
  play->AnimName = "wave";
  Build().Step("s").Operation(play).Wire(-1, 0);
  chart->Begin();
  Frames(1);
  EXPECT_FALSE(play->IsCompleted()) << "the old state is still current in the first frame";
  Frames(10);
  EXPECT_FALSE(play->IsCompleted());
  // 31 frames make 0.62 s, enough for the 0.5 s clip; at the check before, 0.22 s had passed.
  Frames(20);
  EXPECT_TRUE(play->IsCompleted());
  EXPECT_NEAR(hand->transform()->localPosition().x, 5, 1e-3f);
}

TEST_F(AnimationOperationTest, ReverseScrubsBackAndGivesTheSpeedBack) {
  // A speed other than 1 shows that the earlier value is restored and not a fixed one. It also
  // shows that the way back ignores it: at 1.5 times the pace x would be near 1.4 at the check
  // below, outside the tolerance around 2.6.
  animator->SetSpeed(1.5f);
  animator->Play("wave", 0, 1);
  Frames(1);
  auto back = TweenOp<PlayAnimation>("back", hand);
  back->AnimName = "wave";
  back->IsReverse = true;
  Build().Step("s").Operation(back).Wire(-1, 0);
  chart->Begin();
  // The animator's own playback stands still while the operation moves the clip time backwards;
  // left running, it would advance the clip against that.
  EXPECT_EQ(animator->speed(), 0);
  Frames(13);  // 0.26 s of 0.5: about half-way back
  EXPECT_NEAR(hand->transform()->localPosition().x, 5 * (1 - 0.24f / 0.5f), 0.3f);
  Frames(20);
  EXPECT_TRUE(back->IsCompleted());
  EXPECT_FLOAT_EQ(animator->speed(), 1.5f) << "the speed from before the run";
}

TEST_F(AnimationOperationTest, CustomDurationAndMissingAnimator) {
  auto timed = TweenOp<PlayAnimation>("timed", hand);
  timed->AnimName = "wave";
  // The clip's end no longer decides; the custom 0.1 s does. Six frames are 0.12 s, well before
  // wave's 0.5 s is over.
  timed->IsAutoFinish = false;
  timed->CustomDuration = 0.1f;
  // This object has no Animator, so the operation reports that and stays incomplete, while timed
  // in the same step still finishes.
  auto missing = TweenOp<PlayAnimation>("missing", Thing("bare", {}));
  eng::ConsoleCapture capture;
  Build().Step("s").Operation(timed).Operation(missing).Wire(-1, 0).Wire(-1, 1);
  chart->Begin();
  Frames(6);
  EXPECT_TRUE(timed->IsCompleted());
  EXPECT_FALSE(missing->IsCompleted());
  EXPECT_TRUE(capture.Contains("PlayAnimation: Animator is null!!!"));
}

class CameraOperationTest : public MotionOperationsTest {
 protected:
  void SetUp() override {
    eng::GameObject* main = Thing("Main Camera", {0, 0, -10});
    main->SetTag("MainCamera");
    camera = main->AddComponent<eng::Camera>();
    brain = main->AddComponent<pkg::vcam::CameraBrain>();
    ready = Thing("ready", {0, 0, -10})->AddComponent<pkg::vcam::VirtualCamera>();
    board = Thing("board", {4, 0, -10})->AddComponent<pkg::vcam::VirtualCamera>();
    // Ranks board below ready, so ready is live at the start. The frame that follows lets the
    // brain settle on it before a test switches.
    board->SetPriority(1);
    Frames(1);
  }
  eng::Camera* camera = nullptr;
  pkg::vcam::CameraBrain* brain = nullptr;
  pkg::vcam::VirtualCamera* ready = nullptr;
  pkg::vcam::VirtualCamera* board = nullptr;
};

TEST_F(CameraOperationTest, SwitchCameraWaitsForTheBlend) {
  auto cut = Op<SwitchCamera>("cut");
  cut->switchCamera = eng::Ref<pkg::vcam::VirtualCamera>(board);
  cut->switchStyle = Style::Cut;
  Build().Step("one").Operation(cut).Wire(-1, 0);
  chart->Begin();
  // The switch works by raising the camera's priority, from 1 to 11 here, which makes the brain
  // choose it over ready.
  EXPECT_EQ(board->Priority(), 11);
  EXPECT_TRUE(cut->IsCompleted()) << "a cut: the first pass with a live camera and no blend";
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), board);
  EXPECT_FALSE(brain->IsBlending());

  auto ease = Op<SwitchCamera>("ease");
  ease->switchCamera = eng::Ref<pkg::vcam::VirtualCamera>(ready);
  // Has to beat the 11 that board now holds, or ready would not become live again.
  ease->switchPriority = 12;
  ease->switchTime = 0.5f;
  StepFlowchart* second = eng::GameObject::Create("second")->AddComponent<StepFlowchart>();
  StepFlowchartBuilder(*second).Step("s").Operation(ease).Wire(-1, 0);
  second->Begin();
  EXPECT_EQ(brain->defaultBlend().style, Style::EaseIn);
  // Twenty frames are 0.4 s of the 0.5 s blend; ten more make 0.6 s and take it past the end.
  Frames(20);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FALSE(ease->IsCompleted());
  Frames(10);
  EXPECT_TRUE(ease->IsCompleted());
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraOperationTest, CustomStyleTakesTheTablesTime) {
  // The entry is keyed by the names of the two camera objects, so it must match those given in
  // SetUp() and the direction of the switch.
  brain->mutableCustomBlends().customBlends.push_back({"ready", "board", {Style::Linear, 0.2f}});
  auto custom = Op<SwitchCamera>("custom");
  custom->switchCamera = eng::Ref<pkg::vcam::VirtualCamera>(board);
  custom->switchStyle = Style::Custom;
  // Far longer than the 15 frames, or 0.3 s, run below, so completion by then shows that this
  // value was not used.
  custom->switchTime = 5;
  Build().Step("s").Operation(custom).Wire(-1, 0);
  chart->Begin();
  Frames(15);
  EXPECT_TRUE(custom->IsCompleted()) << "0.2 s from the table, not 5";
}

TEST_F(CameraOperationTest, SwitchProjectionBlendsTheMatrixAndHandsItBack) {
  auto missing = Op<SwitchProjection>("missing");  // no target: nothing to switch to
  Build().Step("first").Operation(missing).Wire(-1, 0);
  auto switchTo = Op<SwitchProjection>("switch");
  switchTo->Target.IsCustomize = true;
  switchTo->Target.CustomValue = eng::Ref<eng::GameObject>(board->gameObject());
  switchTo->Orthographic = true;
  switchTo->SwitchDuration = 0.4f;
  // The size is half the height of the view, which gives the final matrix its range of -3 to 3
  // vertically and that range times the aspect ratio sideways.
  board->mutableLens().orthographicSize = 3;
  Build().Step("second").Operation(switchTo).Wire(-1, 0);
  const eng::Matrix4x4 before = camera->projectionMatrix();
  chart->Begin();
  // Without a target the first operation completes at once, so the blend in the second step has
  // already begun when Begin() returns.
  EXPECT_TRUE(missing->IsCompleted());
  // The orthographic flag flips immediately while the matrix still holds the old projection, so
  // the flag says nothing about the blend's progress. The brain runs in FixedUpdate during the
  // blend and is back in SmartUpdate once it ends.
  EXPECT_TRUE(camera->orthographic());
  EXPECT_EQ(brain->updateMethod(), pkg::vcam::CameraBrain::UpdateMethod::FixedUpdate);
  EXPECT_TRUE(camera->projectionMatrix() == before) << "held at the old projection to begin with";
  Frames(10);
  EXPECT_FALSE(camera->projectionMatrix() == before) << "moving toward the orthographic one";
  Frames(12);
  EXPECT_TRUE(switchTo->IsCompleted());
  EXPECT_EQ(brain->updateMethod(), pkg::vcam::CameraBrain::UpdateMethod::SmartUpdate);
  const float aspect = float(camera->targetWidth()) / camera->targetHeight();
  const eng::Matrix4x4 ortho = eng::Matrix4x4::Ortho(-aspect * 3, aspect * 3, -3, 3, 0.3f, 1000);
  EXPECT_TRUE(camera->projectionMatrix() == ortho) << "the camera's own projection again";
}

TEST_F(CameraOperationTest, SetFollowTargetKeepsTheRelationOrTakesTheOffset) {
  eng::GameObject* toy = Thing("toy", {1, 0, 0});
  // Keeps the distance found when the step begins: ready at (0, 0, -10) less toy at (1, 0, 0)
  // gives (-1, 0, -10).
  auto keep = Op<SetFollowTarget>("keep");
  keep->Camera = eng::Ref<pkg::vcam::VirtualCamera>(ready);
  keep->Target.IsCustomize = true;
  keep->Target.CustomValue = eng::Ref<eng::GameObject>(toy);
  auto fixed = Op<SetFollowTarget>("fixed");
  fixed->Camera = eng::Ref<pkg::vcam::VirtualCamera>(board);
  fixed->Target.CustomValue = keep->Target.CustomValue;
  fixed->Target.IsCustomize = true;
  // The given offset replaces the existing distance, which for board would have been (3, 0, -10).
  fixed->IsFixOffset = true;
  fixed->FixedOffset = {0, 3, -3};
  Build().Step("s").Operation(keep).Operation(fixed).Wire(-1, 0).Wire(-1, 1);
  chart->Begin();
  EXPECT_TRUE(keep->IsCompleted() && fixed->IsCompleted());
  EXPECT_EQ(ready->Follow(), toy->transform());
  EXPECT_TRUE(Near(ready->followOffset(), {-1, 0, -10}));
  EXPECT_TRUE(Near(board->followOffset(), {0, 3, -3}));
}

TEST_F(MotionOperationsTest, PathPlaysAndTheTargetRides) {
  eng::GameObject* rail = Thing("rail", {});
  auto* path = rail->AddComponent<pkg::tween::TweenPath>();
  // The path leads from the rail's own position at x = 0 to x = 2. In 0.2 s, or ten frames, that
  // is 0.2 a frame.
  path->SetWaypoints({{2, 0, 0}});
  eng::GameObject* rider = Thing("rider", {9, 9, 9});
  auto forward = Op<DOPath>("forward");
  forward->Target.IsCustomize = true;
  forward->Target.CustomValue = eng::Ref<eng::GameObject>(rider);
  forward->Path.IsCustomize = true;
  forward->Path.CustomValue = eng::Ref<eng::GameObject>(rail);
  forward->Duration = 0.2f;
  auto backward = Op<DOPath>("backward");
  // Copies the whole binding, IsCustomize included, so both operations use the same rider and
  // rail.
  backward->Target = forward->Target;
  backward->Path = forward->Path;
  backward->Duration = 0.2f;
  backward->IsReverse = true;
  Build().Step("out").Operation(forward).Wire(-1, 0).Step("back").Operation(backward).Wire(-1, 0);
  chart->Begin();
  Frames(5);
  EXPECT_NEAR(rail->transform()->position().x, 1, 1e-3f);
  // Copied in the operation's pass, before the path moves in this frame.
  EXPECT_NEAR(rider->transform()->position().x, 0.8f, 1e-3f) << "riding on the path object";
  Frames(5);
  EXPECT_NEAR(rail->transform()->position().x, 2, 1e-3f);
  // The path reached its end in the previous frame, but after the operation's pass, so the
  // operation notices it one frame later.
  Frames(1);
  EXPECT_TRUE(forward->IsCompleted());
  Frames(12);
  EXPECT_TRUE(backward->IsCompleted()) << "back at the start";
  EXPECT_NEAR(rail->transform()->position().x, 0, 1e-3f);
}

TEST_F(MotionOperationsTest, PathWithoutAComponentReportsAndWaits) {
  auto orphan = Op<DOPath>("orphan");
  orphan->Path.IsCustomize = true;
  // This object has no TweenPath. The operation reports that and stays incomplete, so the step
  // does not move on.
  orphan->Path.CustomValue = eng::Ref<eng::GameObject>(Thing("plain", {}));
  eng::ConsoleCapture capture;
  Build().Step("s").Operation(orphan).Wire(-1, 0);
  chart->Begin();
  Frames(3);
  EXPECT_TRUE(capture.Contains("DOPath: Can't find path component!!!"));
  EXPECT_FALSE(orphan->IsCompleted());
}

}  // namespace
}  // namespace Kel::testing
