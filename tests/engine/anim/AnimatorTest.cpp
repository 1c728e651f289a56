/*
 * Drives an Animator by hand on one scene object and checks the pose, state info and event calls
 * that come out. Two clips move the object along x, so its local x shows which state plays and how
 * far it has got. The fixture builds scene, object, controller and animator in that order, and the
 * tests then step time with explicit updates, or through the engine's frames in one case.
 * Update(0) is used throughout to apply a pending change without moving the clock. Clip events
 * reach a small behaviour that writes to a list shared through a file-level pointer.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Points at the running fixture's list. AddComponent creates the sink, so the list cannot be
// passed to it as a constructor argument; null means no test is listening, and events are then
// dropped.
std::vector<std::string>* g_events = nullptr;

// Receives clip events by name and notes the event's time and text.
class EventSink : public Behaviour {
  ENG_TYPE(EventSink, Behaviour)
 public:
  float speed = 0;  // a float field for clips to drive
  // The any must hold an AnimationEvent, or any_cast throws. std::to_string prints six decimals,
  // so an event at 0.5 is noted as "Step mid @0.500000", the text the tests compare with.
  void Step(const std::any& arg) {
    const auto& e = std::any_cast<const AnimationEvent&>(arg);
    if (g_events) g_events->push_back("Step " + e.stringParameter + " @" + std::to_string(e.time));
  }
  // Takes no argument, so events are tried on both method shapes.
  void Ping() {
    if (g_events) g_events->push_back("Ping");
  }
};
// Clips and events find these members by the strings given here, so a renamed string must also
// change in the tests' curves and events.
ENG_REGISTER(EventSink) {
  b.Field("speed", &EventSink::speed).Method("Step", &EventSink::Step).Method("Ping", &EventSink::Ping);
}

// Linear from fromX at 0 to toX at length, on the object that is sampled (empty path). Equal ends
// give a constant pose, which the blend and layer tests use to get exact expected values.
std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float fromX, float toX, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName(name);
  clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, fromX, length, toX));
  clip->SetLooping(loop);
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    SceneManager::Get().RegisterScene("main", [](Scene&) { return true; });
    SceneManager::Get().LoadScene("main");
    g_events = &events;
    go = GameObject::Create("hand");
    sink = go->AddComponent<EventSink>();
    idle = MoveClip("idle", 0, 0, 1, true);
    wave = MoveClip("wave", 0, 10, 2, false);
    controller = std::make_shared<AnimatorController>();
    // Added first, which makes idle the state the animator starts in.
    controller->AddState("idle", idle.get());
    controller->AddState("wave", wave.get());
    animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
  }
  // Cleared before the members go: events is destroyed ahead of engine, which is declared first,
  // so a late call finds null and not a dead list.
  ~AnimatorTest() override { g_events = nullptr; }
  float X() const { return go->transform()->localPosition().x; }

  Engine engine;
  std::vector<std::string> events;
  GameObject* go;
  EventSink* sink;
  std::shared_ptr<AnimationClip> idle, wave;
  std::shared_ptr<AnimatorController> controller;
  Animator* animator;
};

TEST_F(AnimatorTest, ClipSamplesTransformsFieldsAndActivity) {
  GameObject* arm = GameObject::Create("arm");
  arm->transform()->SetParent(go->transform(), false);
  AnimationClip clip;
  clip.SetCurve("arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
  clip.SetCurve("arm", "Transform", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
  clip.SetCurve("", "Transform", "m_LocalScale.x", AnimationCurve::Linear(0, 1, 1, 3));
  clip.SetCurve("", "EventSink", "speed", AnimationCurve::Linear(0, 0, 1, 8));
  // The infinite tangents make this a step: still 1 at 0.25, then 0 from 0.5 on, with no values
  // between.
  clip.SetCurve("arm", "GameObject", "isActive", AnimationCurve({Keyframe(0, 1), Keyframe(0.5f, 0, Mathf::Infinity, Mathf::Infinity)}));
  clip.SetCurve("nowhere", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));  // binds to nothing
  // The longest curves end at 1, though the activity curve's last key is at 0.5.
  EXPECT_FLOAT_EQ(clip.length(), 1);
  clip.SampleAnimation(go, 0.25f);
  EXPECT_NEAR(arm->transform()->localPosition().y, 0.5f, 1e-5f);
  EXPECT_NEAR(arm->transform()->localEulerAngles().z, 22.5f, 1e-3f);
  EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(go->transform()->localScale().y, 1, 1e-6f) << "unkeyed axes stay";
  EXPECT_NEAR(sink->speed, 2, 1e-5f);
  EXPECT_TRUE(arm->activeSelf());
  clip.SampleAnimation(go, 0.75f);
  EXPECT_FALSE(arm->activeSelf());
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdate) {
  animator->Update(0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "the first state is the default";
  animator->Play("wave");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "still the old state";
  animator->Update(0);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("wave"));
  EXPECT_TRUE(info.IsName("Base Layer.wave"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("wave"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0);
  EXPECT_FLOAT_EQ(info.length, 2);
  EXPECT_FALSE(info.loop);
  animator->Update(0.5f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
  // 2.5 seconds in all on a 2 second clip: the pose stops at 10 while normalized time counts on to
  // 1.25.
  animator->Update(2.0f);
  EXPECT_NEAR(X(), 10, 1e-4f) << "a clip that does not loop holds its end";
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-5f);
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeAndSpeed) {
  animator->Play("wave", 0, 0.5f);
  animator->Update(0);
  EXPECT_NEAR(X(), 5, 1e-4f);
  animator->Play("wave");  // already playing: goes on
  animator->SetSpeed(2);
  animator->Update(0.25f);
  // Speed 2 turns 0.25 s into 0.5 s, so wave goes from 1 s to 1.5 s and x to 7.5; a restart would
  // have given 2.5.
  EXPECT_NEAR(X(), 7.5f, 1e-4f);
  animator->Play("wave", 0, 0);  // an explicit time restarts
  animator->SetSpeed(0);
  animator->Update(1);
  EXPECT_NEAR(X(), 0, 1e-4f) << "speed 0 holds the pose";
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStates) {
  auto low = MoveClip("low", 0, 0, 1, true);
  auto high = MoveClip("high", 10, 10, 1, true);
  controller->AddState("low", low.get());
  controller->AddState("high", high.get());
  animator->Play("low");
  animator->Update(0);
  EXPECT_NEAR(X(), 0, 1e-5f);
  // The duration is a fraction of the current state's length, not seconds; here both come to 0.5.
  animator->CrossFade("high", 0.5f);  // half of low's one second
  animator->Update(0);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("high"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("low"));
  animator->Update(0.25f);
  EXPECT_NEAR(X(), 5, 1e-4f) << "the midpoint of the blend";
  animator->Update(0.25f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("high"));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f) << "it ran during the blend";
  EXPECT_NEAR(X(), 10, 1e-4f);
  animator->CrossFade("high", 0.5f);  // the current state, not blending: ignored
  animator->Update(0);
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, EventsCallMethodsByNameOncePerPass) {
  // Added after mid below, yet expected to fire by time and not by order of adding.
  AnimationEvent start{0, "Ping", 0, 0, ""};
  AnimationEvent mid{0.5f, "Step", 0, 0, "mid"};
  AnimationEvent nobody{0.6f, "NoSuchMethod", 0, 0, ""};
  idle->AddEvent(mid);
  idle->AddEvent(start);
  idle->AddEvent(nobody);
  animator->Update(0);
  EXPECT_EQ(events, (std::vector<std::string>{"Ping"})) << "an event at the start fires when the state begins";
  animator->Update(0.4f);
  EXPECT_EQ(events.size(), 1u);
  animator->Update(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"Ping", "Step mid @0.500000"}));
  events.clear();
  animator->Update(1.0f);  // 0.6 .. 1.6: the loop passes its start and the middle again
  EXPECT_EQ(events, (std::vector<std::string>{"Ping", "Step mid @0.500000"}));
  events.clear();
  // From 1.6 to 3.6: starts at 2 and 3, middles at 2.5 and 3.5, so four calls.
  animator->Update(2.0f);  // two more laps
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorTest, EventsOfBothStatesFireDuringACrossFade) {
  wave->AddEvent({0.1f, "Step", 0, 0, "wave"});
  idle->AddEvent({0.1f, "Step", 0, 0, "idle"});
  animator->Update(0);
  // The fade lasts one second, so at 0.2 both states are still playing and both pass their event
  // at 0.1, the current state's noted first.
  animator->CrossFade("wave", 1.0f);
  animator->Update(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"Step idle @0.100000", "Step wave @0.100000"}));
}

TEST_F(AnimatorTest, TriggersAndExitTimesDriveTransitions) {
  controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
  // Filled in completely before the next AddTransition, so nothing depends on this reference
  // staying valid after that call.
  AnimatorTransition& toWave = controller->AddTransition("idle", "wave");
  toWave.conditions.push_back({AnimatorConditionMode::If, "go", 0});
  toWave.duration = 0;
  AnimatorTransition& back = controller->AddTransition("wave", "idle");
  back.hasExitTime = true;
  back.exitTime = 1;
  back.duration = 0;
  animator->Update(0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  animator->SetTrigger("go");
  animator->Update(0.1f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("wave"));
  EXPECT_FALSE(animator->GetBool("go")) << "the transition used the trigger";
  // Wave is only about halfway through its 2 seconds here, short of exit time 1; the next 1.1 s
  // carries it past the end.
  animator->Update(1.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("wave"));
  animator->Update(1.1f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "back after playing through";

  ConsoleCapture capture;
  animator->SetTrigger("missing");
  EXPECT_TRUE(capture.Contains("Parameter 'missing' does not exist."));
}

TEST_F(AnimatorTest, UpperLayerOverridesByWeight) {
  auto arm = MoveClip("raise", 4, 4, 1, true);
  const int layer = controller->AddLayer("Arms", 0.5f);
  controller->AddState("raise", arm.get(), layer);
  // The layer was added after the animator had received its controller, so it is bound again
  // before playing.
  animator->Rebind();
  animator->Play("wave", 0, 0.5f);
  animator->Update(0);
  // Base pose 5, upper pose 4, weight 0.5: 4.5. At weight 1 the upper layer replaces the base
  // entirely.
  EXPECT_NEAR(X(), (5 + 4) / 2.0f, 1e-4f);
  animator->SetLayerWeight(layer, 1);
  animator->Update(0);
  EXPECT_NEAR(X(), 4, 1e-4f);
  EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
  EXPECT_EQ(animator->layerCount(), 2);
}

TEST_F(AnimatorTest, RunsInTheFramesAnimationPhase) {
  animator->Play("wave");
  engine.RunFrames(5, 0.1);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  // Scaled time stands still, so x stays at 2.5; in unscaled mode the same five frames add 0.5 s
  // and bring it to 5.
  Time::SetTimeScale(0);
  engine.RunFrames(5, 0.1);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  engine.RunFrames(5, 0.1);
  EXPECT_NEAR(X(), 5, 1e-4f);
  animator->SetEnabled(false);
  engine.RunFrames(5, 0.1);
  EXPECT_NEAR(X(), 5, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndChangesNothing) {
  ConsoleCapture capture;
  animator->Update(0);
  animator->Play("nope");
  animator->Update(0);
  // The capture spans both updates, so the warning comes once and is not repeated on later
  // updates.
  EXPECT_EQ(capture.Count(LogType::Warning), 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("wave")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("nope")));
  EXPECT_EQ(controller->animationClips().size(), 2u);
}

TEST_F(AnimatorTest, HashIsTheStandardCrc32) {
  // The usual check value for CRC-32. Its top bit is set, so the comparison is made unsigned.
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
  EXPECT_EQ(Animator::StringToHash(""), 0);
}

}  // namespace
}  // namespace eng
