/*
 * Runs tweens against a live engine and compares the animated values with hand-worked numbers
 * after a known count of frames. A test creates a tween, sets its options through the returned
 * handle, advances time with Run and then reads the transform or the recorded callbacks. Since Run
 * steps 0.1 s by default, ten frames make one second, and linear easing is set wherever a midpoint
 * has to be easy to predict. The tweens belong to the fixture's engine, so whatever one step
 * leaves running keeps playing through the later steps of the same test.
 */
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "pkg/tween/PropertyTweens.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/TweenPath.h"
#include "tests/pkg/tween/TweenFixture.h"

namespace pkg::tween::testing {
namespace {

using eng::Quaternion;
using eng::Vector3;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheTweenDiesAtItsEnd) {
  auto tween = DOMove(t(), {4, 0, 0}, 1);
  EXPECT_EQ(tween->ease(), Ease::OutQuad);
  Run(5);
  ExpectNear(t()->position(), {3, 0, 0});  // 4 * (1 - 0.5^2)
  Run(5);
  ExpectNear(t()->position(), {4, 0, 0});
  // The handle still answers after the kill: the tween stays marked complete although it is no
  // longer active.
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_FALSE(tween->IsActive()) << "killed on completion";
  Run(1);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// Delay and duration add up: 0.3 s of waiting, then 0.5 s of movement. Three frames only use up
// the delay, so no callback has run and the object has not moved. The fourth frame is 0.1 s into
// the move, a fifth of the way to 2, which gives 0.4. The end falls at 0.8 s, where OnComplete
// comes before OnKill.
TEST_F(TweenTest, DelayStartAndCompletionCallbacks) {
  std::vector<std::string> events;
  t()->SetPosition({1, 0, 0});
  auto tween = DOMove(t(), {2, 0, 0}, 0.5f);
  tween->SetDelay(0.3f)->SetEase(Ease::Linear)->OnStart([&] { events.push_back("start " + std::to_string(t()->position().x)); })
      ->OnComplete([&] { events.push_back("complete"); })
      ->OnKill([&] { events.push_back("kill"); });
  t()->SetPosition({0, 0, 0});  // the start is read when the delay is over
  Run(3);
  EXPECT_TRUE(events.empty());
  ExpectNear(t()->position(), {0, 0, 0});
  Run(1);
  ASSERT_EQ(events.size(), 1u);
  ExpectNear(t()->position(), {0.4f, 0, 0});
  Run(5);
  EXPECT_EQ(events, (std::vector<std::string>{"start 0.000000", "complete", "kill"}));
}

// Seven samples cover three loops of 1 s and one further half second, which shows that the final
// value holds.
struct LoopCase {
  LoopType type;
  std::vector<float> expected;  // x after each 0.5 s
};

// A sample on a loop boundary already belongs to the next loop: Restart reads 0 after 1 s, not 2.
// Only the last boundary keeps the end value. Incremental adds the full distance of 2 per loop and
// so ends at 6. The step callback counts the final loop as well, hence 3.
TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  const LoopCase cases[] = {
      {LoopType::Restart, {1, 0, 1, 0, 1, 2, 2}},
      {LoopType::Yoyo, {1, 2, 1, 0, 1, 2, 2}},
      {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 6}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(int(c.type));
    t()->SetPosition(Vector3::zero());
    int steps = 0;
    // Each case's tween has ended by its sixth sample, so it no longer writes x when the next case
    // resets the position. That also matters for the callback, which refers to this pass's own
    // steps variable.
    auto tween = DOMoveX(t(), 2, 1);
    tween->SetEase(Ease::Linear)->SetLoops(3, c.type)->OnStepComplete([&] { ++steps; });
    std::vector<float> xs;
    for (int i = 0; i < 7; ++i) {
      Run(5);
      xs.push_back(t()->position().x);
    }
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.expected[i], 1e-4f) << "after " << (i + 1) * 0.5f << " s";
    EXPECT_EQ(steps, 3);
  }
}

TEST_F(TweenTest, RelativeAndFrom) {
  t()->SetPosition({1, 1, 1});
  // SetRelative turns the target into an offset from the start: {1, 1, 1} + {1, 0, 0} = {2, 1, 1}.
  DOMove(t(), {1, 0, 0}, 1)->SetRelative()->SetEase(Ease::Linear);
  Run(10);
  ExpectNear(t()->position(), {2, 1, 1});

  t()->SetLocalScale({1, 1, 1});
  auto grow = DOScale(t(), 0.0f, 1);
  // From swaps the ends: the given 0 becomes the start and the current scale of 1 the goal. The
  // scale is checked before any frame runs, so the jump has to happen inside this call.
  grow->From();
  ExpectNear(t()->localScale(), {0, 0, 0});  // put at the start at once
  Run(10);
  ExpectNear(t()->localScale(), {1, 1, 1});
}

// A plain kill fires OnKill alone, while a completing one first jumps to the end and then fires
// OnComplete before OnKill. The second tween starts from x = 5, where the first was stopped.
TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  std::vector<std::string> events;
  auto halfway = DOMoveX(t(), 10, 1);
  halfway->SetEase(Ease::Linear)->OnComplete([&] { events.push_back("complete A"); })->OnKill([&] { events.push_back("kill A"); });
  Run(5);
  halfway->Kill();
  EXPECT_NEAR(t()->position().x, 5, 1e-4f) << "a plain kill leaves the value where it is";
  EXPECT_EQ(events, (std::vector<std::string>{"kill A"}));
  Run(5);
  EXPECT_NEAR(t()->position().x, 5, 1e-4f);

  events.clear();
  auto finished = DOMoveX(t(), 20, 1);
  finished->OnComplete([&] { events.push_back("complete B"); })->OnKill([&] { events.push_back("kill B"); });
  Run(2);
  finished->Kill(true);
  EXPECT_NEAR(t()->position().x, 20, 1e-4f) << "a completing kill jumps to the end";
  EXPECT_EQ(events, (std::vector<std::string>{"complete B", "kill B"}));
  finished->Kill(true);  // a dead handle does nothing
  EXPECT_EQ(events.size(), 2u);
}

// The move and the scale animate different properties but share the transform as target, so one
// call ends both and returns 2. Passing true also completes them, which puts x at 10 and the scale
// at 3 after a single frame.
TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
  eng::GameObject* other = eng::GameObject::Create("other");
  DOMoveX(t(), 10, 1);
  DOScale(t(), 3.0f, 1);
  auto keep = DOMoveX(other->transform(), 10, 1);
  Run(1);
  EXPECT_TRUE(Tweens::IsTweening(t()));
  EXPECT_EQ(Tweens::Kill(t(), true), 2);
  EXPECT_FALSE(Tweens::IsTweening(t()));
  EXPECT_NEAR(t()->position().x, 10, 1e-4f);
  ExpectNear(t()->localScale(), {3, 3, 3});
  EXPECT_TRUE(keep->IsPlaying());
  EXPECT_EQ(DOKill(other->transform()), 1);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// Two seconds pass after the destruction, longer than the tween's whole duration, so a tween that
// had kept running would have reported completion. The fixture's t() must not be used after
// Destroy, as it goes through the destroyed object.
TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
  bool completed = false;
  auto tween = DOMoveX(t(), 10, 1);
  tween->OnComplete([&] { completed = true; });
  Run(2);
  eng::Object::Destroy(go);
  Run(20);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(completed);
}

// SetUpdate(true) makes a tween follow real time. Four frames at half speed bring the scaled tween
// to 0.2 and the other to 0.4; with the scale at 0 the first stands still while the second reaches
// 0.8.
TEST_F(TweenTest, TimeScaleIndependence) {
  eng::GameObject* free = eng::GameObject::Create("free");
  DOMoveX(t(), 1, 1)->SetEase(Ease::Linear);
  DOMoveX(free->transform(), 1, 1)->SetEase(Ease::Linear)->SetUpdate(true);
  eng::Time::SetTimeScale(0.5f);
  Run(4);
  EXPECT_NEAR(t()->position().x, 0.2f, 1e-4f);
  EXPECT_NEAR(free->transform()->position().x, 0.4f, 1e-4f);
  eng::Time::SetTimeScale(0);
  Run(4);
  EXPECT_NEAR(t()->position().x, 0.2f, 1e-4f);
  EXPECT_NEAR(free->transform()->position().x, 0.8f, 1e-4f);

  bool called = false;
  // The time scale is still 0 here, so only real time can trigger the call. Two frames make 0.2 s,
  // short of 0.25 s; the third passes it.
  Tweens::DelayedCall(0.25f, [&] { called = true; });  // real seconds by default
  Run(2);
  EXPECT_FALSE(called);
  Run(1);
  EXPECT_TRUE(called);
}

// Fixed tweens advance in whole physics steps of 0.02 s, whatever the frame length. The frames add
// up to 0.07 s, which holds three steps and leaves 0.01 s over, so x is 0.06 rather than 0.07.
TEST_F(TweenTest, PhysicsStepUpdate) {
  Tweens::SetDefaultUpdateType(UpdateType::Fixed);
  // The default update type has to be set before the tween is created, since no SetUpdate call
  // follows to choose one.
  auto tween = DOMoveX(t(), 1, 1);
  tween->SetEase(Ease::Linear);
  EXPECT_EQ(tween->updateType(), UpdateType::Fixed);
  engine.RunFrame(0.01);  // no step due yet
  EXPECT_NEAR(t()->position().x, 0, 1e-6f);
  engine.RunFrame(0.01);  // the first 0.02 s step
  EXPECT_NEAR(t()->position().x, 0.02f, 1e-5f);
  engine.RunFrame(0.05);  // two more steps; the rest waits
  EXPECT_NEAR(t()->position().x, 0.06f, 1e-5f);
  Tweens::ResetSettings();
  EXPECT_EQ(DOMoveY(t(), 1, 1)->updateType(), UpdateType::Normal);
}

TEST_F(TweenTest, SettingsBelongToOneEngine) {
  Tweens::Init(false, false, LogBehaviour::ErrorsOnly);
  Tweens::SetDefaultUpdateType(UpdateType::Fixed);
  {
    // While this second engine exists, the settings read are its own, still at their defaults. Its
    // destruction at the end of the block brings the first engine's values back, so the scope is
    // part of the test.
    eng::Engine other;
    EXPECT_EQ(Tweens::settings().defaultUpdateType, UpdateType::Normal);
    EXPECT_EQ(Tweens::settings().logBehaviour, LogBehaviour::Default);
  }
  EXPECT_EQ(Tweens::settings().defaultUpdateType, UpdateType::Fixed);
  EXPECT_FALSE(Tweens::settings().useSafeMode);
}

// A manual tween ignores engine frames altogether and moves only through ManualUpdate, where half
// of its 1 s duration gives 0.5. A late tween still advances once per ordinary frame.
TEST_F(TweenTest, ManualAndLateUpdates) {
  auto manual = DOMoveX(t(), 1, 1);
  manual->SetEase(Ease::Linear)->SetUpdate(UpdateType::Manual);
  Run(3);
  EXPECT_NEAR(t()->position().x, 0, 1e-6f);
  Tweens::ManualUpdate(0.5f, 0.5f);
  EXPECT_NEAR(t()->position().x, 0.5f, 1e-5f);
  auto late = DOMoveY(t(), 1, 1);
  late->SetEase(Ease::Linear)->SetUpdate(UpdateType::Late);
  Run(1);
  EXPECT_NEAR(t()->position().y, 0.1f, 1e-5f);
}

TEST_F(TweenTest, ControlsRewindRestartGotoAndBackwards) {
  auto tween = DOMoveX(t(), 10, 1);
  // Auto-kill has to be off, because the handle is played again after the tween has completed.
  tween->SetEase(Ease::Linear)->SetAutoKill(false);
  Run(5);
  tween->Rewind();
  EXPECT_NEAR(t()->position().x, 0, 1e-4f);
  EXPECT_FALSE(tween->IsPlaying());
  Run(2);
  EXPECT_NEAR(t()->position().x, 0, 1e-4f);
  // Goto moves the value at once without a frame. Playing backwards from 0.8 s for three frames
  // then leaves 0.5 s, which is x = 5.
  tween->Goto(0.8f);
  EXPECT_NEAR(t()->position().x, 8, 1e-4f);
  tween->PlayBackwards();
  Run(3);
  EXPECT_NEAR(t()->position().x, 5, 1e-4f);
  tween->Restart();
  EXPECT_NEAR(t()->position().x, 0, 1e-4f);
  Run(10);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive()) << "auto-kill was off";
  tween->PlayBackwards();
  Run(10);
  EXPECT_NEAR(t()->position().x, 0, 1e-4f);
}

TEST_F(TweenTest, RotationModes) {
  t()->SetRotation(Quaternion::Euler(0, 10, 0));
  // From 10 to 350 the short way is 20 degrees back through 0, so the midpoint is 0; the long way
  // would put it at 180.
  DORotate(t(), {0, 350, 0}, 1)->SetEase(Ease::Linear);
  Run(5);
  EXPECT_NEAR(Quaternion::Angle(t()->rotation(), Quaternion::Euler(0, 0, 0)), 0, 0.01f) << "the short way round";

  t()->SetRotation(Quaternion::identity());
  // Counts how often the y angle falls back, which marks a wrap. The target of 720 is the same
  // orientation as the start, so a short-way rotation would not move at all. The previous rotation
  // still has 0.5 s to run, so the angle is read inside this tween's own OnUpdate.
  int halfTurns = 0;
  float last = 0;
  DORotate(t(), {0, 720, 0}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear)->OnUpdate([&] {
    const float y = t()->eulerAngles().y;
    if (y < last) ++halfTurns;  // wrapped past 360
    last = y;
  });
  Run(10);
  EXPECT_EQ(halfTurns, 1) << "two full turns wrap once between them";

  t()->SetRotation(Quaternion::Euler(0, 90, 0));
  // LocalAxisAdd turns about the object's own axes, so the added rotation is multiplied on the
  // right of the starting one.
  DOLocalRotate(t(), {0, 0, 30}, 1, RotateMode::LocalAxisAdd)->SetEase(Ease::Linear);
  Run(10);
  EXPECT_NEAR(Quaternion::Angle(t()->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 30)), 0, 0.01f);
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
  // A loop count of -1 repeats without end. Two full loops give -60 degrees and half of the third
  // adds -15.
  DOLocalRotate(t(), {0, 0, -30}, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental);
  Run(25);  // 2.5 s: 75 degrees
  EXPECT_NEAR(Quaternion::Angle(t()->localRotation(), Quaternion::Euler(0, 0, -75)), 0, 0.05f);
}

// Join runs the scale alongside the move, so it adds no time: 1 + 0.5 + 1 = 2.5 s. The second move
// reads its start when its turn comes, not when it is built; at 2 s it is halfway from 1 to 3. The
// callback sits between the interval and that move, so it sees x = 1.
TEST_F(TweenTest, SequencesChainJoinWaitAndCallBack) {
  std::vector<std::string> events;
  auto seq = Tweens::NewSequence();
  seq->Append(DOMoveX(t(), 1, 1)->SetEase(Ease::Linear))
      ->Join(DOScale(t(), 2.0f, 1)->SetEase(Ease::Linear))
      ->AppendInterval(0.5f)
      ->AppendCallback([&] { events.push_back("callback at " + std::to_string(t()->position().x)); })
      ->Append(DOMoveX(t(), 3, 1)->SetEase(Ease::Linear));
  seq->OnComplete([&] { events.push_back("complete"); });
  EXPECT_NEAR(seq->Duration(), 2.5f, 1e-5f);
  Run(5);
  EXPECT_NEAR(t()->position().x, 0.5f, 1e-4f);
  ExpectNear(t()->localScale(), {1.5f, 1.5f, 1.5f});
  Run(10);  // 1.5 s: in the interval
  EXPECT_NEAR(t()->position().x, 1, 1e-4f);
  Run(5);  // 2 s: halfway along the second move, which began where the first ended
  EXPECT_NEAR(t()->position().x, 2, 1e-4f);
  Run(5);
  EXPECT_NEAR(t()->position().x, 3, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback at 1.000000", "complete"}));
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0) << "the sequence and its tweens are gone";
}

// Once appended, a tween is controlled by its sequence, and Kill on the nested handle has no
// effect with or without completing. At 1.5 s the first move is done and the second is half-way to
// 4; completing the sequence then carries y the rest of the way.
TEST_F(TweenTest, ATweenInsideASequenceIsNotKilledOnItsOwn) {
  auto seq = Tweens::NewSequence();
  auto first = DOMoveX(t(), 2, 1)->SetEase(Ease::Linear);
  auto second = DOMoveY(t(), 4, 1)->SetEase(Ease::Linear);
  seq->Append(first)->Append(second);
  Run(5);
  first->Kill();
  second->Kill(true);
  EXPECT_TRUE(first->IsActive());
  EXPECT_TRUE(second->IsActive());
  EXPECT_NEAR(t()->position().y, 0, 1e-4f) << "the nested tween did not jump to its end";
  Run(10);
  EXPECT_NEAR(t()->position().x, 2, 1e-4f) << "the sequence ran both";
  EXPECT_NEAR(t()->position().y, 2, 1e-4f);
  seq->Kill(true);
  EXPECT_NEAR(t()->position().x, 2, 1e-4f);
  EXPECT_NEAR(t()->position().y, 4, 1e-4f) << "a completing kill of the sequence finishes every tween in it";
  EXPECT_FALSE(seq->IsActive());
}

// The way back plays the tweens in reverse order, so at 2.5 s y has dropped to 0.5 while x still
// waits at 1. Both must return to the starts they had on the way out.
TEST_F(TweenTest, YoyoSequenceReturnsThroughItsTweens) {
  auto seq = Tweens::NewSequence();
  seq->Append(DOMoveX(t(), 1, 1)->SetEase(Ease::Linear))->Append(DOMoveY(t(), 1, 1)->SetEase(Ease::Linear));
  seq->SetLoops(2, LoopType::Yoyo);
  Run(20);
  ExpectNear(t()->position(), {1, 1, 0});
  Run(5);
  ExpectNear(t()->position(), {1, 0.5f, 0});
  Run(15);
  ExpectNear(t()->position(), {0, 0, 0});
}

TEST_F(TweenTest, TweenStartedFromACompletionWaitsForTheNextFrame) {
  auto first = DOMoveX(t(), 1, 0.1f);
  std::shared_ptr<FloatTweener> second;
  // The callback stores the new handle in a variable of the test, which outlives the frames run
  // below. The new move gets no share of the frame that created it: x stays at 1, and the next
  // frame adds a tenth of the way to 2.
  first->SetEase(Ease::Linear)->OnComplete([&] { second = DOMoveX(t(), 2, 1); second->SetEase(Ease::Linear); });
  Run(1);
  ASSERT_TRUE(second);
  EXPECT_NEAR(t()->position().x, 1, 1e-5f);
  Run(1);
  EXPECT_NEAR(t()->position().x, 1.1f, 1e-4f);
}

TEST_F(TweenTest, CurveEaseAndVirtualValues) {
  std::vector<float> seen;
  auto value = Tweens::To([&](float v) { seen.push_back(v); }, 10, 20, 1);
  // The curve's time range is stretched over the duration: at 0.5 s it is read at time 1, gives
  // 0.5, and so yields 15.
  value->SetEase(eng::AnimationCurve::Linear(0, 0, 2, 1));  // keyed over 0..2, spread over the second
  Run(5);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back(), 15, 1e-4f);
  // Both tweens now append to the same list, and the first one writes its last value in the frame
  // checked below. Reading the back as 1, the peak of the curve, therefore relies on the later
  // tween being updated second.
  auto curved = Tweens::To([&](float v) { seen.push_back(v); }, 0, 1, 1);
  curved->SetEase(eng::AnimationCurve({eng::Keyframe(0, 0), eng::Keyframe(0.5f, 1), eng::Keyframe(1, 0)}));
  Run(5);
  EXPECT_NEAR(seen.back(), 1, 1e-4f);
}

// The current position counts as the first point of the path, which makes two legs of 2 units. At
// 0.7 s the distance is 2.8, or 0.8 along the second leg. The curved path has two mirrored halves,
// so its middle waypoint lies at half its length; the tolerance there is wider.
TEST_F(TweenTest, PathTweenMovesEvenlyAlongTheWaypoints) {
  auto path = DOPath(t(), {{2, 0, 0}, {2, 2, 0}}, 1);
  path->SetEase(Ease::Linear);
  Run(5);
  ExpectNear(t()->position(), {2, 0, 0});  // half of 4 units
  Run(2);
  ExpectNear(t()->position(), {2, 0.8f, 0});
  Run(3);
  ExpectNear(t()->position(), {2, 2, 0});

  t()->SetPosition(Vector3::zero());
  auto curve = DOPath(t(), {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom);
  curve->SetEase(Ease::Linear);
  Run(5);
  ExpectNear(t()->position(), {1, 1, 0}, 1e-2f);
}

// Stand-ins with the accessors that the property shortcuts use.
class FakeGroup : public eng::Behaviour {
  ENG_TYPE(FakeGroup, eng::Behaviour)
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  eng::Vector2 sizeDelta() const { return size_; }
  void SetSizeDelta(const eng::Vector2& s) { size_ = s; }
  eng::Color color() const { return color_; }
  void SetColor(const eng::Color& c) { color_ = c; }

 private:
  // These defaults are the starting values in the test below: a size of {100, 100} moving to {200,
  // 50} is {150, 75} half-way.
  float alpha_ = 1;
  eng::Vector2 size_{100, 100};
  eng::Color color_{1, 1, 1, 1};
};
ENG_REGISTER(FakeGroup) {}

TEST_F(TweenTest, PropertyShortcuts) {
  auto* group = go->AddComponent<FakeGroup>();
  DOFade(group, 0, 1)->SetEase(Ease::Linear);
  DOSizeDelta(group, {200, 50}, 1)->SetEase(Ease::Linear);
  DOColor(group, eng::Color(0, 0, 0, 1), 1)->SetEase(Ease::Linear);
  Run(5);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(group->sizeDelta().x, 150, 1e-3f);
  EXPECT_NEAR(group->sizeDelta().y, 75, 1e-3f);
  EXPECT_NEAR(group->color().r, 0.5f, 1e-5f);
  // The component itself is the target, not its transform, so one call finds all three tweens.
  EXPECT_EQ(Tweens::Kill(group), 3);
}

TEST_F(TweenTest, PathComponentPlaysForwardAndBack) {
  auto* path = go->AddComponent<TweenPath>();
  path->SetWaypoints({{0, 0, 4}});
  // Auto-play has to be off before the first frame runs; the three idle frames below then show
  // that nothing starts without DOPlayForward.
  path->SetAutoPlay(false);
  // Keeps the finished tween alive, so that it can be queried and played backwards.
  path->SetAutoKill(false);
  path->SetDuration(1);
  path->SetEaseType(Ease::Linear);
  Run(3);
  ExpectNear(t()->position(), {0, 0, 0});
  path->DOPlayForward();
  Run(10);
  ExpectNear(t()->position(), {0, 0, 4});
  EXPECT_TRUE(path->GetTween()->IsComplete());
  path->DOPlayBackwards();
  Run(5);
  ExpectNear(t()->position(), {0, 0, 2});
}

}  // namespace
}  // namespace pkg::tween::testing
