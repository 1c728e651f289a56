/*
 * Checks scheduling, handles and the per-frame walk of the timer by running an engine frame by
 * frame with chosen time steps. A test schedules events through QvTimer::In, advances time with
 * the fixture's Frames, then compares what ran with the expected order, count or moment. Callbacks
 * built by Note append their name to runs, which serves as the record of execution. QvTimer keeps
 * static state that outlives a test, so the fixture resets it around the engine's life, and some
 * tests reset it again between their own cases.
 */
#include "core/timer/QvTimer.h"
#include "core/render/QvTimeUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {
namespace {

using Handle = QvTimer::Handle;

class QvTimerTest : public ::testing::Test {
 protected:
  // The timer is reset before the engine exists, so ids start from 1 and the pool is empty
  // whatever ran earlier. A scene must be registered before it can be loaded by name.
  void SetUp() override {
    QvTimer::ResetForTests();
    engine = std::make_unique<eng::Engine>();
    engine->scenes().RegisterScene("level", [](eng::Scene&) { return true; });
    engine->scenes().RegisterScene("next", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("level");
  }
  // The engine goes first, then the timer's statics are cleared, so no event can run into a
  // fixture that is being taken down.
  void TearDown() override {
    engine.reset();
    QvTimer::ResetForTests();
  }
  void Frames(int n, double dt) { engine->RunFrames(n, dt); }
  // The name does double duty: it labels the callback for CancelAll(name) and is what lands in
  // runs. The lambda holds the fixture pointer, so it must not run after the test ends.
  QvTimer::Callback Note(std::string name) {
    return {name, [this, name] { runs.push_back(name); }};
  }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> runs;
};

TEST_F(QvTimerTest, FirstScheduleMakesThePersistentRootAndIdsRiseFromOne) {
  EXPECT_EQ(QvTimer::mainObject(), nullptr);
  Handle a, b;
  QvTimer::In(1, Note("a"), &a);
  eng::GameObject* root = QvTimer::mainObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Timers");
  EXPECT_EQ(root->scene(), engine->scenes().persistentScene());
  QvTimer::In(1, Note("b"), &b);
  QvTimer::In(1, Note("b again"), &b);  // replaces b's event, and takes a new id
  EXPECT_EQ(QvTimer::mainObject(), root);
  EXPECT_EQ(a.Id(), 1);
  EXPECT_EQ(b.Id(), 3);

  // A timer component anywhere else removes itself: one walk per frame.
  QvTimer* stray = eng::GameObject::Create("stray")->AddComponent<QvTimer>();
  EXPECT_FALSE(stray->WasAddedCorrectly());
  engine->scenes().LoadScene("next");  // loading cancels nothing
  // Five frames of 0.25 s make 1.25 s, past the 1 s delay. The first "b" is absent from runs
  // because its handle was reused before it came due.
  Frames(5, 0.25);
  EXPECT_EQ(runs, (std::vector<std::string>{"a", "b again"}));
}

TEST_F(QvTimerTest, DelaysAndIntervalsAreClamped) {
  struct Case {
    float delay;
    float interval;
    float expectedDelay;
    float expectedInterval;
  };
  // A negative delay becomes 0. An interval of -1 means "same as the delay", taken after the delay
  // is clamped, so {-1, -1} gives 0 and {2, -1} gives 2. Another negative interval, such as -5,
  // becomes 0.
  for (const Case& c : {Case{-1, -1, 0, 0}, Case{2, -1, 2, 2}, Case{2, -5, 2, 0}, Case{2, 0.5f, 2, 0.5f},
                        Case{-3, 4, 0, 4}}) {
    Handle h;
    QvTimer::In(c.delay, Note("x"), 2, c.interval, &h);
    EXPECT_FLOAT_EQ(h.Delay(), c.expectedDelay) << c.delay << " " << c.interval;
    EXPECT_FLOAT_EQ(h.Interval(), c.expectedInterval) << c.delay << " " << c.interval;
    // The total counts one interval for each iteration on top of the delay: {2, 0.5} with 2
    // iterations gives 2 + 2 * 0.5 = 3.
    EXPECT_FLOAT_EQ(h.DurationTotal(), c.expectedDelay + 2 * c.expectedInterval);
    h.Cancel();
  }
}

TEST_F(QvTimerTest, RepeatsAreMeasuredFromTheFrameOfThePreviousRun) {
  struct Case {
    double dt;
    std::vector<float> expected;
  };
  // With 0.3 s frames the first run is due at 1.0 and happens at 1.2. The next is due at 1.2 + 1 =
  // 2.2 and happens at 2.4, the third at 3.6. Counting from the original schedule would put the
  // third near 3.0, which is what this case tells apart.
  for (const Case& c : {Case{0.25, {1.0f, 2.0f, 3.0f}}, Case{0.3, {1.2f, 2.4f, 3.6f}}}) {
    QvTimer::ResetForTests();
    std::vector<float> at;
    Handle h;
    // Engine time runs on from one case to the next, so run times are taken relative to this
    // start.
    const float start = eng::Time::time();
    QvTimer::In(1, [&] { at.push_back(eng::Time::time() - start); }, 3, &h);
    EXPECT_EQ(h.IterationsTotal(), 3);
    Frames(20, c.dt);
    ASSERT_EQ(at.size(), 3u) << c.dt;
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(at[i], c.expected[i], 1e-4) << c.dt;
    EXPECT_FALSE(h.Active());  // recycled right after its last run
  }
}

TEST_F(QvTimerTest, ZeroOrNegativeIterationsRepeatUntilCancelled) {
  for (int iterations : {0, -4}) {
    QvTimer::ResetForTests();
    int count = 0;
    Handle h;
    QvTimer::In(0.5f, [&] { ++count; }, iterations, &h);
    // 40 frames of 0.25 s are 10 s, which holds 20 runs at 0.5 s apart. The second count after
    // Cancel must still be 20.
    Frames(40, 0.25);
    EXPECT_EQ(count, 20) << iterations;
    h.Cancel();
    Frames(10, 0.25);
    EXPECT_EQ(count, 20) << iterations;
  }
}

TEST_F(QvTimerTest, CancelledEventsNeverRunAndAreRecycledAtTheirNextVisit) {
  Handle h;
  QvTimer::In(1, Note("cancelled"), &h);
  // Cancel clears the handle at once, but the event object stays out of the pool until the walk
  // next reaches it. That is why Inactive is still 0 here and becomes 1 after one short frame.
  h.Cancel();
  EXPECT_EQ(h.Id(), 0);
  EXPECT_FALSE(h.Active());
  EXPECT_EQ(QvTimer::EditorGetStats().Inactive, 0);
  Frames(1, 0.02);
  EXPECT_EQ(QvTimer::EditorGetStats().Inactive, 1);
  EXPECT_EQ(QvTimer::EditorGetStats().Active, 0);
  Frames(100, 0.02);
  EXPECT_TRUE(runs.empty());

  // Scheduling again through an active handle cancels its previous event.
  QvTimer::In(1, Note("first"), &h);
  QvTimer::In(2, Note("second"), &h);
  // Five seconds pass both delays, so "first" would show up in runs if it were still scheduled.
  Frames(20, 0.25);
  EXPECT_EQ(runs, std::vector<std::string>{"second"});
}

TEST_F(QvTimerTest, AStaleHandleCannotTouchTheReusedEvent) {
  Handle stale;
  // With no delay the event runs in the next frame and returns to the pool, which leaves this
  // handle holding the id of a finished event.
  QvTimer::In(0, Note("first"), &stale);
  Frames(1, 0.02);
  ASSERT_EQ(QvTimer::EditorGetStats().Inactive, 1);
  Handle fresh;
  QvTimer::In(1, Note("second"), &fresh);  // the pooled event object, under a new id
  ASSERT_EQ(QvTimer::EditorGetStats().Created, 1);

  EXPECT_FALSE(stale.Active());
  EXPECT_EQ(stale.Id(), 1);  // still reads its old id
  // The stale handle holds id 1 while the reused object now carries another id, so these calls
  // must have no effect. Had Execute got through, the time left on fresh would no longer be 1.0;
  // had SetPaused, fresh would not run below.
  stale.Cancel();
  stale.Execute();
  stale.SetPaused(true);
  stale.SetId(0);
  EXPECT_TRUE(fresh.Active());
  EXPECT_FALSE(fresh.Paused());
  EXPECT_FLOAT_EQ(fresh.TimeUntilNextIteration(), 1.0f);
  Frames(5, 0.25);
  EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"}));
}

TEST_F(QvTimerTest, PausedEventsWaitAndExecuteBringsTheNextRunForward) {
  Handle paused, forced;
  QvTimer::In(1, Note("paused"), &paused);
  QvTimer::In(10, Note("forced"), &forced);
  paused.SetPaused(true);
  // Two seconds pass, twice the delay of the paused event, yet its remaining time does not shrink.
  Frames(8, 0.25);
  EXPECT_TRUE(runs.empty());
  EXPECT_NEAR(paused.TimeUntilNextIteration(), 1.0f, 1e-4);  // the time left stays as it was
  paused.SetPaused(false);
  // Execute makes the event due long before its 10 s delay. The resumed event still has its full
  // second to wait, so the first 0.25 s frame runs "forced" alone and four more let "paused"
  // through.
  forced.Execute();
  Frames(1, 0.25);
  EXPECT_EQ(runs, std::vector<std::string>{"forced"});
  Frames(4, 0.25);
  EXPECT_EQ(runs, (std::vector<std::string>{"forced", "paused"}));
}

TEST_F(QvTimerTest, TheWalkMakesAtMost500VisitsAndCarriesItsPositionOver) {
  std::vector<int> order;
  // Each of these events is due at once, so the number that run in a frame equals the number of
  // visits: 500, 500, then the remaining 200.
  for (int i = 0; i < 1200; ++i) QvTimer::In(0, [&order, i] { order.push_back(i); });
  Frames(1, 0.02);
  ASSERT_EQ(order.size(), 500u);
  // The event that moves into a finished event's place waits for a later visit.
  for (int i = 0; i < 500; ++i) EXPECT_EQ(order[i], 2 * i);
  Frames(1, 0.02);
  EXPECT_EQ(order.size(), 1000u);
  Frames(1, 0.02);
  ASSERT_EQ(order.size(), 1200u);
  // Later frames wrap around to the skipped events, so the order is no longer simple. Sorting
  // shows that each event ran exactly once.
  std::sort(order.begin(), order.end());
  for (int i = 0; i < 1200; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(QvTimer::EditorGetStats().Active, 0);
  EXPECT_EQ(QvTimer::EditorGetStats().Inactive, 1200);
}

TEST_F(QvTimerTest, EachEventIsVisitedAtMostOncePerFrame) {
  std::vector<Handle> handles(600);
  for (Handle& h : handles) QvTimer::In(100, Note("later"), &h);
  // Duration grows by the frame's step when an event is visited. The first frame covers indexes 0
  // to 499, so event 500 still reads 0.
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(handles[0].Duration(), 0.25f);
  EXPECT_FLOAT_EQ(handles[499].Duration(), 0.25f);
  EXPECT_FLOAT_EQ(handles[500].Duration(), 0.0f);
  Frames(1, 0.25);  // resumes at 500, wraps to the start
  EXPECT_FLOAT_EQ(handles[599].Duration(), 0.25f);
  EXPECT_FLOAT_EQ(handles[0].Duration(), 0.5f);
  EXPECT_FLOAT_EQ(handles[399].Duration(), 0.5f);
  EXPECT_FLOAT_EQ(handles[400].Duration(), 0.25f);

  // With few events a frame still visits each of them once.
  QvTimer::ResetForTests();
  Handle one;
  QvTimer::In(100, Note("later"), &one);
  // If the 500 visits were spent on this single event, it would gain 125 s in one frame instead of
  // 0.25.
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(one.Duration(), 0.75f);
}

TEST_F(QvTimerTest, EventsScheduledDuringTheWalkWithNoDelayRunWhenReached) {
  // The callback adds to the event list while that list is being walked, so the walk has to cope
  // with growth and reach the new event in the same frame.
  QvTimer::In(0, [this] {
    runs.push_back("outer");
    QvTimer::In(0, Note("inner"));
  });
  Frames(1, 0.02);
  EXPECT_EQ(runs, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(QvTimerTest, CancelAllByFunctionName) {
  QvTimer::In(1, Note("Tick"));
  QvTimer::In(1, Note("Tock"));
  // A callback made from a bare lambda is filed under the name "delegate", so the
  // CancelAll("delegate") below drops both inline events together.
  QvTimer::In(1, [this] { runs.push_back("inline"); });
  QvTimer::In(1, [this] { runs.push_back("inline 2"); });
  QvTimer::CancelAll("Tick");
  QvTimer::CancelAll("delegate");
  Frames(5, 0.25);
  EXPECT_EQ(runs, std::vector<std::string>{"Tock"});
  QvTimer::In(1, Note("a"));
  QvTimer::In(1, Note("b"));
  QvTimer::CancelAll();
  Frames(5, 0.25);
  EXPECT_EQ(runs, std::vector<std::string>{"Tock"});
}

TEST_F(QvTimerTest, MethodNamesAndDescriptions) {
  Handle named, listed, none;
  QvTimer::ArgCallback f("f", [](const std::any&) {});
  // The argument list becomes part of the description: a vector is written as its elements
  // separated by commas, a string as its plain text.
  QvTimer::In(1, f, std::vector<int>{1, 2}, &listed);
  QvTimer::In(1, QvTimer::ArgCallback([](const std::any&) {}), std::string("x"), &named);
  EXPECT_EQ(listed.MethodName(), "f");
  EXPECT_EQ(listed.MethodInfo(), "f(1, 2)");
  EXPECT_EQ(named.MethodName(), "delegate");
  EXPECT_EQ(named.MethodInfo(), "delegate(x)");
  // The Editor calls take a position in the event list, not an id: position 1 holds id 2. Outside
  // the list they return a fixed text or the id 0.
  EXPECT_EQ(QvTimer::EditorGetMethodInfo(0), "f(1, 2)");
  EXPECT_EQ(QvTimer::EditorGetMethodInfo(-1), "Argument out of range.");
  EXPECT_EQ(QvTimer::EditorGetMethodInfo(2), "Argument out of range.");
  EXPECT_EQ(QvTimer::EditorGetMethodId(1), 2);
  EXPECT_EQ(QvTimer::EditorGetMethodId(5), 0);
  EXPECT_EQ(none.MethodName(), "");
  EXPECT_TRUE(none.CancelOnLoad());
}

TEST_F(QvTimerTest, PayloadReachesTheCallback) {
  std::vector<int> got;
  // The payload is stored as an int, and any_cast needs exactly that type. Both iterations receive
  // the same stored value.
  QvTimer::In(0.5f, QvTimer::ArgCallback([&](const std::any& a) { got.push_back(std::any_cast<int>(a)); }), 7, 2);
  Frames(8, 0.25);
  EXPECT_EQ(got, (std::vector<int>{7, 7}));
}

TEST_F(QvTimerTest, StartKeepsAHandleActiveAndItsDurationGrowsUnlessPaused) {
  Handle h;
  QvTimer::Start(&h);
  EXPECT_TRUE(h.Active());
  // The delay is far beyond the frames run here, so the event does not come due. A float of this
  // size has steps of 32, so elapsed time could not be had by subtracting from it; Duration must
  // be accumulated on its own.
  EXPECT_FLOAT_EQ(h.Delay(), 315360000.0f);
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
  h.SetPaused(true);
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
  EXPECT_TRUE(h.Active());
}

TEST_F(QvTimerTest, RefusalsAreReportedOnTheConsole) {
  eng::ConsoleCapture capture;
  Handle h;
  // An empty callback is refused before an event is made: the count stays 0 and the handle stays
  // inactive.
  QvTimer::In(1, QvTimer::Callback(), &h);
  EXPECT_TRUE(capture.Contains("Error: (Tavrin) Aborted event because function is null."));
  EXPECT_EQ(QvTimer::eventCount(), 0);
  EXPECT_FALSE(h.Active());
  // No event carries id 42, so the handle reports an error and remains unassigned.
  h.SetId(42);
  EXPECT_TRUE(capture.Contains("Error: (Handle) Failed to assign event with Id '42'."));
  EXPECT_FALSE(h.Active());
  h.SetCancelOnLoad(false);
  EXPECT_TRUE(capture.Contains("Warning: (Handle) Tried to set CancelOnLoad on inactive timer handle."));
}

TEST_F(QvTimerTest, AThrowingCallbackIsReportedAndItsScheduleGoesOn) {
  int count = 0;
  // The exception must stop at this event: it still uses its 3 iterations at 0.25, 0.5 and 0.75 s,
  // and "after" still runs.
  QvTimer::In(0.25f, QvTimer::Callback("Boom", [&] {
                ++count;
                throw std::runtime_error("bad tick");
              }),
              3);
  QvTimer::In(0.25f, Note("after"));
  eng::ConsoleCapture capture;
  Frames(4, 0.25);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(runs, std::vector<std::string>{"after"});
  EXPECT_TRUE(capture.Contains("Boom failed: bad tick"));
}

class Blinker : public eng::Behaviour {
 public:
  void Blink() { ++blinks; }
  int blinks = 0;
  // Kept inside the owner, so that an event bound to this object and the handle to that event can
  // refer to each other.
  Handle handle;
};

TEST_F(QvTimerTest, EventsBoundToADestroyedOwnerAreDroppedUnrun) {
  eng::GameObject* go = eng::GameObject::Create("blinker");
  Blinker* blinker = go->AddComponent<Blinker>();
  // Zero iterations repeat without end, so the event can only leave the list here because its
  // owner is destroyed. The blinker pointer is not used again after that point.
  QvTimer::In(0.25f, {blinker, &Blinker::Blink, "Blink"}, 0);
  Frames(2, 0.25);
  ASSERT_EQ(blinker->blinks, 2);
  eng::Object::DestroyImmediate(go);
  Frames(4, 0.25);
  EXPECT_EQ(QvTimer::EditorGetStats().Active, 0);
  EXPECT_EQ(QvTimer::EditorGetStats().Inactive, 1);
}

TEST_F(QvTimerTest, DroppingEveryEventLetsGoOfOwnersThatKeepTheirHandle) {
  eng::GameObject* go = eng::GameObject::Create("blinker");
  Blinker* blinker = go->AddComponent<Blinker>();
  QvTimer::In(0.25f, {blinker, &Blinker::Blink, "Blink"}, 0, &blinker->handle);
  // A weak pointer watches the owner without adding to its lifetime. DestroyAll has to break the
  // link between event and handle, or the object would outlive its destruction.
  std::weak_ptr<eng::Object> memory = blinker->weak_from_this();
  QvTimer::DestroyAll();
  EXPECT_FALSE(blinker->handle.Active());
  eng::Object::DestroyImmediate(go);
  Frames(2, 0.25);
  EXPECT_TRUE(memory.expired()) << "the dropped event and the owner's handle keep each other";
}

TEST_F(QvTimerTest, TheClockFollowsTheTimeScaleUnlessTold) {
  // At scale 0 the scaled clock stands still, so four frames do not bring the 0.5 s event any
  // closer.
  eng::Time::SetTimeScale(0);
  QvTimer::In(0.5f, Note("scaled"));
  Frames(4, 0.25);
  EXPECT_TRUE(runs.empty());
  // Drops the waiting "scaled" event so that only the second one can reach runs.
  QvTimer::CancelAll();
  QvTimer::SetIgnoreTimeScaleSelector([] { return true; });
  QvTimer::In(0.5f, Note("unscaled"));
  Frames(4, 0.25);
  EXPECT_EQ(runs, std::vector<std::string>{"unscaled"});
}

TEST_F(QvTimerTest, TheGamesUnscaledSwitchDrivesTheClock) {
  eng::Time::SetTimeScale(0);
  // No selector is installed here, so this global flag alone must switch the clock. The fixture
  // does not restore it, so the test sets it back itself.
  QvTimeUtility::ignoreTimeScale = true;
  QvTimer::In(0.5f, Note("unscaled"));
  Frames(4, 0.25);
  QvTimeUtility::ignoreTimeScale = false;
  EXPECT_EQ(runs, std::vector<std::string>{"unscaled"});
}

}  // namespace
}  // namespace Kel
