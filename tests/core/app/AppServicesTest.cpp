/*
 * Checks the frame-driven services: IEnumeratorTool's queued routines and tasks, GameApp's
 * start-up and lifetime, and two small helpers. Calls to the tool are static and merely queue
 * work; a tool component created with Tool() carries it out when Frame() advances the engine.
 * Tests therefore queue first, run a known number of frames and then compare the log. The
 * class-wide state is reset around each test, which is why routine ids can be expected to begin at
 * 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/GameApp.h"
#include "core/app/GameObjectExtention.h"
#include "core/app/IEnumeratorTool.h"
#include "core/app/MonoIniter.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {
namespace {

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IEnumeratorTool::ResetForTests();
    GameApp::ResetForTests();
    GameApp::ResetStartUpForTests();
    engine = std::make_unique<eng::Engine>();
    engine->scenes().RegisterScene("init", [](eng::Scene&) { return true; });
    engine->scenes().RegisterScene("start", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("init");
  }
  void TearDown() override {
    engine.reset();
    IEnumeratorTool::ResetForTests();
    GameApp::ResetForTests();
    GameApp::ResetStartUpForTests();
  }
  IEnumeratorTool* Tool() { return eng::GameObject::Create("tool")->AddComponent<IEnumeratorTool>(); }
  // A quarter of a second per frame, so four frames make one second exactly, with no rounding.
  void Frame() { engine->RunFrame(0.25); }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> log;
};

// The body waits for the tool to start it, so nothing is logged at the call. `name` is taken by
// value because the routine outlives the caller's temporary; `log` has to outlive the routine.
eng::Routine Steps(std::vector<std::string>* log, std::string name) {
  log->push_back(name + " 1");
  co_await eng::NextFrame();
  log->push_back(name + " 2");
}

TEST_F(AppServicesTest, RoutinesGetIdsFromZeroAndStartAtTheNextUpdateInOrder) {
  Tool();
  EXPECT_EQ(IEnumeratorTool::StartCoroutine(Steps(&log, "a")), 0);
  EXPECT_EQ(IEnumeratorTool::StartCoroutine(Steps(&log, "b")), 1);
  EXPECT_EQ(IEnumeratorTool::StartCoroutine(Steps(&log, "c")), 2);
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a 1", "b 1", "c 1"}));
}

TEST_F(AppServicesTest, OrdinaryTasksSpreadOverUpdatesAndImmediateOnesGoFirst) {
  Tool();
  IEnumeratorTool::ExecAction([&] { log.push_back("task 1"); }, [&] { log.push_back("done 1"); });
  IEnumeratorTool::ExecAction([&] { log.push_back("task 2"); });
  IEnumeratorTool::ExecActionImmediately([&] { log.push_back("now a"); });
  IEnumeratorTool::ExecActionImmediately([&] { log.push_back("now b"); }, [&] { log.push_back("now b done"); });
  Frame();
  // One update runs all immediate tasks, in the order they were queued, and then a single ordinary
  // task. Each completion callback follows its own task directly. Task 2 has to wait for the
  // second frame and becomes the sixth entry.
  EXPECT_EQ(log, (std::vector<std::string>{"now a", "now b", "now b done", "task 1", "done 1"}));
  Frame();
  EXPECT_EQ(log.back(), "task 2");
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(AppServicesTest, AStopAskedBeforeTheStartFindsNothingAndTheRoutineStarts) {
  Tool();
  const int id = IEnumeratorTool::StartCoroutine(Steps(&log, "a"));
  // Within an update, stops are handled before starts. This one therefore finds no routine 0, logs
  // an error and is used up, and the routine then starts as if no stop had been asked.
  IEnumeratorTool::StopCoroutine(id);
  eng::ConsoleCapture capture;
  Frame();
  EXPECT_TRUE(capture.Contains("此id协程不存在,无法停止:0"));
  EXPECT_EQ(capture.Count(eng::LogType::Error), 1);
  EXPECT_EQ(log, std::vector<std::string>{"a 1"});

  // Stopping it now works: its second step never runs.
  IEnumeratorTool::StopCoroutine(id);
  // Drops the error from the first stop, so the count below covers the second stop alone.
  capture.Clear();
  Frame();
  Frame();
  EXPECT_EQ(capture.Count(eng::LogType::Error), 0);
  EXPECT_EQ(log, std::vector<std::string>{"a 1"});
}

TEST_F(AppServicesTest, StopAllStopsTheRunningRoutines) {
  Tool();
  IEnumeratorTool::StartCoroutine(Steps(&log, "a"));
  // Gets the routine running first; a stop does not reach one that is still queued.
  Frame();
  IEnumeratorTool::StopAllCroutine();
  eng::ConsoleCapture capture;
  Frame();
  Frame();
  EXPECT_TRUE(capture.Contains("停止所有携程"));
  EXPECT_EQ(log, std::vector<std::string>{"a 1"});
}

TEST_F(AppServicesTest, WaitingForExecUsesRealTimeEvenAtTimeScaleZero) {
  Tool();
  eng::Time::SetTimeScale(0);
  int calls = 0;
  IEnumeratorTool::WaitingForExec(1, [&] { ++calls; });
  // This frame does not count towards the wait. The next three add up to 0.75 seconds, so nothing
  // is called yet; the fifth reaches 1.0.
  Frame();  // starts the wait
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(calls, 0);
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(AppServicesTest, AddMissingComponentAddsOnlyOnce) {
  eng::GameObject* go = eng::GameObject::Create("go");
  IEnumeratorTool* first = GameObjectExtention::AddMissingComponent<IEnumeratorTool>(go);
  IEnumeratorTool* second = GameObjectExtention::AddMissingComponent<IEnumeratorTool>(go);
  // The second call has to hand back the component already there, not null and not a new one.
  EXPECT_EQ(first, second);
  EXPECT_EQ(go->GetComponents<IEnumeratorTool>().size(), 1u);
}

TEST_F(AppServicesTest, GameAppStaysReadableAfterItsSceneIsUnloaded) {
  int startUps = 0;
  GameApp::SetStartUp([&] { ++startUps; });
  GameApp* app = eng::GameObject::Create("GameApp")->AddComponent<GameApp>();
  app->SCREEN_WIDTH = 720;
  Frame();
  EXPECT_EQ(startUps, 1);
  // Changes the platform's screen but not the app's own fields: SCREEN_HEIGHT is still 1334 at the
  // end, not 1920.
  app->SetResolution(1080, 1920);
  EXPECT_EQ(engine->platform().screen().width(), 1080);
  EXPECT_FALSE(engine->platform().screen().fullScreen());

  // Loading another scene unloads the one holding the GameApp object, yet Instance() must still
  // return it with the width set earlier.
  engine->scenes().LoadScene("start");
  ASSERT_NE(GameApp::Instance(), nullptr);
  EXPECT_FLOAT_EQ(GameApp::Instance()->SCREEN_WIDTH, 720);
  EXPECT_FLOAT_EQ(GameApp::Instance()->SCREEN_HEIGHT, 1334);
}

TEST_F(AppServicesTest, IdentityTexts) {
  const std::string& key = MonoIniter::GAMEKEY;
  // ASSERT, because the next check indexes up to key[6]. The form is three digits, one digit and
  // one digit joined by underscores, such as 123_4_5.
  ASSERT_EQ(key.size(), 7u);
  EXPECT_TRUE(isdigit(key[0]) && isdigit(key[1]) && isdigit(key[2]) && key[3] == '_' && isdigit(key[4]) &&
              key[5] == '_' && isdigit(key[6]));
}

}  // namespace
}  // namespace Kel
