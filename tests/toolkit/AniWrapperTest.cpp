/*
 * Checks when a wrapper around an animator runs the action given with a play or a cross-fade:
 * once, after the watched state has reached normalized time 1. The fixture builds a controller
 * with three short clips, and each test starts states by name, runs fixed frames and counts the
 * calls. A later play can replace the action, complete it early or drop it, so the order of plays
 * and frames decides each count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/anim/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "toolkit/anim/AniWrapper.h"

namespace Kel {
namespace {

// A frame moves the 1 s clips on by 0.1 of their length and the 0.5 s "walk" by 0.2; the frame
// counts in the tests follow from this.
constexpr double kStep = 0.1;

std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float length, bool loop) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->SetName(name);
  // The curve runs from time 0 to `length`, which is what gives the clip its duration.
  clip->SetCurve("", "Transform", "localPosition.x", eng::AnimationCurve::Linear(0, 0, length, 1));
  clip->SetLooping(loop);
  return clip;
}

// A reward box: "idle" loops (1 s), "open" plays once (1 s) and then goes back to idle by
// itself, "walk" loops (0.5 s).
class AniWrapperTest : public ::testing::Test {
 protected:
  AniWrapperTest() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    clips = {Clip("idle", 1, true), Clip("open", 1, false), Clip("walk", 0.5f, true)};
    controller = std::make_shared<eng::AnimatorController>();
    // The controller takes raw pointers, so `clips` has to keep the shared ones alive.
    for (const auto& clip : clips) controller->AddState(clip->name(), clip.get());
    eng::AnimatorTransition& back = controller->AddTransition("open", "idle");
    back.hasExitTime = true;
    back.exitTime = 1;
    back.duration = 0.25f;  // "open" stays the current state while it blends out
    box = eng::GameObject::Create("box");
    animator = box->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    wrapper = box->AddComponent<AniWrapper>();
    // One frame lets the new components start before a test plays anything.
    Run(1);
  }
  ~AniWrapperTest() override {
    engine.reset();
    ResetCoreServicesForTests();
  }

  void Run(int frames) { engine->RunFrames(frames, kStep); }
  AniWrapper::Action Count(int& calls) {
    // Holds the counter by reference, so the counter must live for as long as the wrapper may
    // still run the action.
    return [&calls] { ++calls; };
  }
  eng::AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::shared_ptr<eng::AnimationClip>> clips;
  std::shared_ptr<eng::AnimatorController> controller;
  eng::GameObject* box = nullptr;
  eng::Animator* animator = nullptr;
  AniWrapper* wrapper = nullptr;
};

TEST_F(AniWrapperTest, WithoutAnAnimatorNothingIsStoredOrArmed) {
  auto* bare = eng::GameObject::Create("bare")->AddComponent<AniWrapper>();
  int calls = 0;
  bare->Play("open", Count(calls), true);
  bare->CrossFade("walk", 0.2f, Count(calls), true);
  bare->StopPlayAni();
  Run(20);
  EXPECT_EQ(bare->GetCurAniName(), "");
  EXPECT_FALSE(bare->watching());
  EXPECT_EQ(calls, 0);
}

TEST_F(AniWrapperTest, TheActionRunsOnceWhenTheStateHasPlayedToItsEnd) {
  int calls = 0;
  wrapper->Play("open", Count(calls));
  // Eight frames bring "open" to 0.8 at most. The next four pass its end while it is still
  // blending out, so the watch can still see it there.
  Run(8);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(wrapper->watching());
  Run(4);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(wrapper->watching());
  EXPECT_EQ(wrapper->GetCurAniName(), "open");
  Run(3);
  ASSERT_TRUE(State().IsName("idle")) << "the box went back to idle by itself";
  ASSERT_LT(State().normalizedTime, 1);

  // A forced play now finds a state not at its end, but that action already ran.
  int next = 0;
  // The forcing flag completes an action that is still waiting. This one has run already, so
  // `calls` must stay at 1.
  wrapper->Play("walk", Count(next), true);
  EXPECT_EQ(calls, 1);
  Run(8);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(calls, 1);
}

// Two seconds take "open" well past its end, yet with no action to run the watch does not disarm
// itself.
TEST_F(AniWrapperTest, WithoutAnActionTheWatchStaysArmed) {
  wrapper->Play("open");
  Run(20);
  EXPECT_TRUE(wrapper->watching());
}

TEST_F(AniWrapperTest, APlayReplacingAnUnfinishedOneRunsOrDropsItsAction) {
  struct Case {
    bool forceComplete;
    int firstCalls;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    int first = 0, second = 0;
    wrapper->Play("open", Count(first));
    Run(4);
    // "open" is only about 0.4 through. With force its action runs inside this call, before
    // another frame; without force it is dropped.
    wrapper->Play("walk", Count(second), c.forceComplete);
    EXPECT_EQ(first, c.firstCalls) << "at the replacing play, force " << c.forceComplete;
    EXPECT_EQ(second, 0);
    Run(10);
    EXPECT_EQ(first, c.firstCalls) << "never again, force " << c.forceComplete;
    EXPECT_EQ(second, 1);
    // Goes back to idle, so the second case starts from the same state as the first.
    wrapper->Play("idle");
    Run(2);
  }
}

TEST_F(AniWrapperTest, ACrossFadeToTheCurrentStateOnlyChangesTheAction) {
  int first = 0, second = 0;
  wrapper->Play("walk", Count(first));
  Run(3);
  const float before = State().normalizedTime;
  wrapper->CrossFade("walk", 0.2f, Count(second));
  Run(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_GT(State().normalizedTime, before) << "not restarted";
  // "walk" gains 0.2 a frame, so these frames take it past 1 only if the cross-fade did not
  // restart it. The action that runs is the second one, which took the first one's place.
  Run(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // Once the watch has fired, a cross-fade to the same state does not arm it again.
  int third = 0;
  wrapper->CrossFade("walk", 0.2f, Count(third));
  Run(10);
  EXPECT_EQ(third, 0);
  wrapper->CrossFade("idle", 0.2f, Count(third));
  // 1.5 s covers the 0.2 s fade and the whole 1 s of "idle".
  Run(15);
  EXPECT_EQ(third, 1) << "another state arms it";
  EXPECT_EQ(wrapper->GetCurAniName(), "idle");
}

TEST_F(AniWrapperTest, ALoopingStateFiresInTheFrameAfterItReachesItsEnd) {
  int calls = 0;
  int firedAt = -1;
  wrapper->Play("walk", [&] {
    ++calls;
    firedAt = static_cast<int>(eng::Time::frameCount());
  });
  int reachedAt = -1;
  for (int i = 0; i < 12; ++i) {
    Run(1);
    // Read after the frame, when the animator has already moved on. The action notes its frame
    // from inside the run, so the two numbers show the order of watch and animator.
    if (reachedAt < 0 && State().IsName("walk") && State().normalizedTime >= 1)
      reachedAt = static_cast<int>(eng::Time::frameCount());
  }
  ASSERT_GT(reachedAt, 0);
  EXPECT_EQ(calls, 1) << "a loop goes past 1 and on, the action runs once";
  EXPECT_EQ(firedAt, reachedAt + 1) << "the watch reads the state before the animator advances";
}

TEST_F(AniWrapperTest, SpeedStartTimeAndStop) {
  int fast = 0;
  wrapper->Play("open", Count(fast), 2.0f, false);
  EXPECT_FLOAT_EQ(animator->speed(), 2);
  // At double speed the 1 s clip needs five frames, and the watch sees the end one frame later, so
  // seven are enough; at normal speed they would reach only 0.7.
  Run(7);
  EXPECT_EQ(fast, 1) << "half a second at double speed";

  // The speed stays on the animator after the play, so it is put back before the next part counts
  // frames.
  animator->SetSpeed(1);
  int late = 0;
  wrapper->Play("walk", 0.6f, Count(late), false);
  Run(1);
  EXPECT_NEAR(State().normalizedTime, 0.8f, 1e-4f) << "started at 0.6, one frame on";
  // From 0.8 the first frame reaches the end and the second lets the watch see it.
  Run(2);
  EXPECT_EQ(late, 1);

  int frozen = 0;
  wrapper->CrossFade("open", 0.1f, 0.2f, Count(frozen), false);
  Run(2);
  wrapper->StopPlayAni();
  EXPECT_FLOAT_EQ(animator->speed(), 0);
  // Three seconds would finish "open" at normal speed; at speed 0 it does not advance, so its
  // action stays unrun.
  Run(30);
  EXPECT_EQ(frozen, 0);
}

}  // namespace
}  // namespace Kel
