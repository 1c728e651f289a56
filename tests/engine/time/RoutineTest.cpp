/*
 * Checks how coroutines run on the engine's frame loop, either owned by a Behaviour or started
 * globally on the engine. A routine runs at once up to its first wait, then RunFrame resumes it
 * when that wait is over. The test bodies advance time by hand and read the outcome from a shared
 * log, a bool or the RoutineHandle. Routines take those by reference, so the variables must
 * outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

class Host : public Behaviour {
  ENG_TYPE(Host, Behaviour)
};
ENG_REGISTER(Host) {}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Get().RegisterScene("main", [](Scene&) { return true; });
    SceneManager::Get().LoadScene("main");
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Engine engine;
  Host* host = nullptr;
  std::vector<std::string> log;
};

// Writes before each wait, so n waits need n further frames to reach "done".
Routine Frames(std::vector<std::string>& log, int n) {
  for (int i = 0; i < n; ++i) {
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await NextFrame();
  }
  log.push_back("done");
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
  engine.RunFrame(0.016);  // frame 1
  host->StartRoutine(Frames(log, 3));
  EXPECT_EQ(log, (std::vector<std::string>{"frame 1"}));
  // Started in frame 1, the routine logs frames 2 and 3, and its third wait ends in frame 4 with
  // "done".
  engine.RunFrames(3, 0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "frame 2", "frame 3", "done"}));
}

Routine Sleep(bool& done, float seconds, bool real) {
  if (real) co_await WaitForSecondsRealtime(seconds);
  else co_await WaitForSeconds(seconds);
  done = true;
}

TEST_F(RoutineTest, ScaledSecondsStopAtTimeScaleZeroButRealSecondsGoOn) {
  bool scaled = false, real = false;
  host->StartRoutine(Sleep(scaled, 0.5f, false));
  host->StartRoutine(Sleep(real, 0.5f, true));
  Time::SetTimeScale(0);
  // 40 frames of 0.02 make 0.8 real seconds, past the 0.5 asked for, while scaled time gains
  // nothing.
  engine.RunFrames(40, 0.02);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  // 24 frames add 0.48 scaled seconds, just short of 0.5. Two more make 0.52, which leaves room
  // for rounding.
  engine.RunFrames(24, 0.02);
  EXPECT_FALSE(scaled);
  engine.RunFrames(2, 0.02);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, StopsWhenItsBehaviourIsDisabledOrDestroyed) {
  RoutineHandle a = host->StartRoutine(Frames(log, 100));
  engine.RunFrames(2, 0.016);
  host->SetEnabled(false);
  // Disabling ends the routine immediately, without waiting for a frame.
  EXPECT_FALSE(a.running());
  size_t seen = log.size();
  engine.RunFrames(3, 0.016);
  EXPECT_EQ(log.size(), seen);

  host->SetEnabled(true);
  RoutineHandle b = host->StartRoutine(Frames(log, 100));
  Object::Destroy(host->gameObject());
  // Destroy is followed by a frame before the handle is checked, so the test does not ask for the
  // routine to end inside the call.
  engine.RunFrame(0.016);
  EXPECT_FALSE(b.running());
  seen = log.size();
  engine.RunFrames(3, 0.016);
  EXPECT_EQ(log.size(), seen);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveBehaviour) {
  host->gameObject()->SetActive(false);
  ConsoleCapture capture;
  EXPECT_FALSE(host->StartRoutine(Frames(log, 1)).running());
  // Frames logs before its first wait, so an empty log proves that its body never began.
  EXPECT_TRUE(log.empty());
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await NextFrame();
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  // The child starts inside this await, up to its own first wait, and the parent goes on once the
  // child has finished.
  co_await Child(log);
  log.push_back("parent end");
}

TEST_F(RoutineTest, AwaitsAnotherRoutine) {
  host->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  engine.RunFrames(3, 0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine Until(bool& flag, bool& done) {
  co_await WaitUntil([&flag] { return flag; });
  done = true;
}

Routine AtEndOfFrame(std::vector<std::string>& log) {
  co_await EndOfFrame();
  log.push_back("end of frame");
}

class LateLogger : public Behaviour {
  ENG_TYPE(LateLogger, Behaviour)
 public:
  std::vector<std::string>* log = nullptr;
  // The log is assigned after AddComponent returns, hence the null check.
  void LateUpdate() override { if (log) log->push_back("late update"); }
};
ENG_REGISTER(LateLogger) {}

TEST_F(RoutineTest, ConditionsAndEndOfFrame) {
  bool flag = false, done = false;
  engine.StartRoutine(Until(flag, done));  // global: no owner
  engine.RunFrames(3, 0.016);
  EXPECT_FALSE(done);
  flag = true;
  engine.RunFrame(0.016);
  EXPECT_TRUE(done);

  host->gameObject()->AddComponent<LateLogger>()->log = &log;
  // This frame lets the new component settle in, and clearing the log then drops what it wrote.
  engine.RunFrame(0.016);
  log.clear();
  host->StartRoutine(AtEndOfFrame(log));
  engine.RunFrame(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"late update", "end of frame"}));
}

Routine Throws() {
  // Waiting first makes the exception surface while a frame runs and not inside StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  ConsoleCapture capture;
  RoutineHandle h = host->StartRoutine(Throws());
  engine.RunFrames(2, 0.016);
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// The pointer is taken by value, so the coroutine and both lambdas share ownership of the bool
// across waits.
Routine WaitOnShared(std::shared_ptr<bool> flag, bool& done) {
  // Named: a temporary that owns a value would be destroyed twice inside co_await.
  auto set = [flag] { return *flag; };
  auto unset = [flag] { return !*flag; };
  co_await WaitUntil(set);
  // The flag is already true here, so unset returns false and this wait has nothing left to hold
  // it.
  co_await WaitWhile(unset);
  done = true;
}

TEST_F(RoutineTest, ConditionsMayCaptureOwningValues) {
  auto flag = std::make_shared<bool>(false);
  bool done = false;
  host->StartRoutine(WaitOnShared(flag, done));
  engine.RunFrames(2, 0.016);
  *flag = true;
  engine.RunFrames(3, 0.016);
  EXPECT_TRUE(done);
  // Only the test's own pointer remains, so the finished coroutine has released its parameter and
  // both captures.
  EXPECT_EQ(flag.use_count(), 1) << "the routine's copies are gone";
}

}  // namespace
}  // namespace eng
