/*
 * Drives a state machine through scripted changes and checks what its states saw of them. The
 * traced states append a line to their worker's trace on enter, execute and exit, so comparing the
 * trace shows which hooks ran and in which order. The fixture registers three such states for one
 * worker; ChangeState then selects among them and FSMUpdate runs the current one. The remaining
 * cases cover refused requests, a state that changes the machine from inside its own Execute, and
 * string ids.
 */
#include "core/fsm/FSMMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "engine/console/Console.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

// kNone is zero and thus equals a value-initialised id. The fixture registers no state for it, so
// it serves both as the answer before the first change and as an unknown id.
enum class WorkerState { kNone = 0, kIdle = 1, kWalk = 2, kBuild = 3 };

struct Worker {
  std::vector<std::string> trace;
};

class TracedState : public FSMState<Worker*, WorkerState> {
 public:
  TracedState(WorkerState id, std::string name) : id_(id), name_(std::move(name)) {}
  WorkerState StateID() const override { return id_; }
  // The hooks dereference entity, so it must be set before a change reaches the state; for the
  // fixture's states, registration does that. The base hook is called as well because the base
  // class keeps the curTime() counter.
  void Enter() override {
    FSMState::Enter();
    entity->trace.push_back("enter " + name_);
  }
  void Execute() override {
    FSMState::Execute();
    entity->trace.push_back("execute " + name_);
  }
  void Exit() override {
    FSMState::Exit();
    entity->trace.push_back("exit " + name_);
  }

 private:
  WorkerState id_;
  std::string name_;
};

// Inherits StateID without overriding it, which is the condition RegisterState has to refuse.
class NamelessState : public FSMState<Worker*, WorkerState> {};

class StringState : public FSMState<Worker*, std::string> {
 public:
  explicit StringState(std::string id) : id_(std::move(id)) {}
  std::string StateID() const override { return id_; }

 private:
  std::string id_;
};

class FSMMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RegisterState hands back the stored state, or null when it refuses; the kept pointers let
    // tests compare states by identity.
    idle = machine.RegisterState(std::make_shared<TracedState>(WorkerState::kIdle, "idle"));
    walk = machine.RegisterState(std::make_shared<TracedState>(WorkerState::kWalk, "walk"));
    build = machine.RegisterState(std::make_shared<TracedState>(WorkerState::kBuild, "build"));
  }
  eng::Engine engine;
  Worker worker;
  // Holds the worker's address, so worker is declared earlier and is destroyed later than the
  // machine.
  FSMMachine<Worker*, WorkerState> machine{&worker};
  std::shared_ptr<FSMMachine<Worker*, WorkerState>::State> idle, walk, build;
};

TEST_F(FSMMachineTest, ChangesRunExitThenEnterAndRememberThePreviousState) {
  EXPECT_EQ(machine.GetCurrentState(), WorkerState::kNone);
  machine.FSMUpdate();  // nothing runs before the first change
  EXPECT_TRUE(worker.trace.empty());
  EXPECT_EQ(idle->entity, &worker);

  // The first change has no state to leave, hence no exit line before "enter idle". The second
  // passes the state itself and the others pass ids, so both overloads must give the same order.
  machine.ChangeState(WorkerState::kIdle);
  machine.ChangeState(walk);
  machine.ChangeState(WorkerState::kBuild);
  EXPECT_EQ(worker.trace,
            (std::vector<std::string>{"enter idle", "exit idle", "enter walk", "exit walk", "enter build"}));
  EXPECT_EQ(machine.GetCurrentState(), WorkerState::kBuild);
  EXPECT_EQ(machine.previousState(), walk);
  machine.FSMUpdate();
  EXPECT_EQ(worker.trace.back(), "execute build");
}

TEST_F(FSMMachineTest, ChangingToTheCurrentStateDoesNothingAndKeepsItsTime) {
  machine.ChangeState(WorkerState::kWalk);
  EXPECT_FLOAT_EQ(walk->curTime(), 0.0f);
  // A frame supplies the time step and the update after it adds the step to the running state's
  // counter: 0.25 + 0.25 = 0.5.
  engine.RunFrame(0.25);
  machine.FSMUpdate();
  engine.RunFrame(0.25);
  machine.FSMUpdate();
  EXPECT_FLOAT_EQ(walk->curTime(), 0.5f);
  worker.trace.clear();
  machine.ChangeState(WorkerState::kWalk);
  EXPECT_TRUE(worker.trace.empty());
  EXPECT_FLOAT_EQ(walk->curTime(), 0.5f);
  // A real change zeroes the counter of the state being left too, not just that of the one
  // entered.
  machine.ChangeState(WorkerState::kIdle);
  EXPECT_FLOAT_EQ(walk->curTime(), 0.0f);
  EXPECT_FLOAT_EQ(idle->curTime(), 0.0f);
}

TEST_F(FSMMachineTest, BadRequestsWriteTheirErrorLinesAndChangeNothing) {
  machine.ChangeState(WorkerState::kIdle);
  worker.trace.clear();
  struct Case {
    const char* name;
    std::function<void()> request;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"unknown id", [&] { EXPECT_EQ(machine.ChangeState(WorkerState::kNone), nullptr); },
       "There is no State assiciated with that definition"},
      {"unknown id lookup", [&] { EXPECT_EQ(machine.GetState(static_cast<WorkerState>(9)), nullptr); },
       "There is no State assiciated with that definition"},
      {"state without id", [&] { EXPECT_EQ(machine.RegisterState(std::make_shared<NamelessState>()), nullptr); },
       "State ID not spicified in child class"},
      {"duplicate id",
       [&] {
         EXPECT_EQ(machine.RegisterState(std::make_shared<TracedState>(WorkerState::kIdle, "again")), nullptr);
       },
       "An item with the same key has already been added."},
  };
  for (const Case& c : cases) {
    // A fresh capture per case keeps an earlier error line from satisfying a later check; the
    // first two cases expect the same text.
    eng::ConsoleCapture capture;
    c.request();
    EXPECT_TRUE(capture.Contains(c.line)) << c.name;
    EXPECT_EQ(machine.GetCurrentState(), WorkerState::kIdle) << c.name;
  }
  EXPECT_TRUE(worker.trace.empty());
  EXPECT_EQ(machine.GetState(WorkerState::kIdle), idle);
}

// A state handed to the machine directly (not registered), so the machine holds the only
// reference; its Execute moves the machine on twice.
class HandOverState : public FSMState<Worker*, WorkerState> {
 public:
  HandOverState(FSMMachine<Worker*, WorkerState>& machine, bool& freedWhileRunning)
      : machine_(machine), freedWhileRunning_(freedWhileRunning) {}
  // The result goes into the caller's bool because this object is gone when the test looks. The
  // flag is sticky: destruction while running_ is true sets it, and nothing here clears it.
  ~HandOverState() override { freedWhileRunning_ = freedWhileRunning_ || running_; }
  WorkerState StateID() const override { return WorkerState::kIdle; }
  void Execute() override {
    running_ = true;
    // This change turns the running state into the previous one, and the next puts walk in that
    // place. The machine then remembers this state nowhere, so FSMUpdate itself must keep it alive
    // until Execute returns.
    machine_.ChangeState(WorkerState::kWalk);
    machine_.ChangeState(WorkerState::kBuild);
    FSMState::Execute();  // still reads its own time counter
    running_ = false;
  }

 private:
  FSMMachine<Worker*, WorkerState>& machine_;
  bool& freedWhileRunning_;
  bool running_ = false;
};

TEST_F(FSMMachineTest, AStateThatMovesTheMachineOnTwiceInItsExecuteLivesToTheEndOfIt) {
  bool freedWhileRunning = false;
  // Shares its id with the registered idle state, yet this object is the one that runs, because it
  // is passed as a state and not looked up.
  machine.ChangeState(std::make_shared<HandOverState>(machine, freedWhileRunning));
  machine.FSMUpdate();
  EXPECT_FALSE(freedWhileRunning);
  EXPECT_EQ(machine.GetCurrentState(), WorkerState::kBuild);
  EXPECT_EQ(machine.previousState(), walk);
}

TEST(FSMMachineStringIdTest, ReferenceIdsBehaveTheSame) {
  Worker worker;
  FSMMachine<Worker*, std::string> machine(&worker);
  EXPECT_EQ(machine.GetCurrentState(), "");
  machine.RegisterState(std::make_shared<StringState>("idle"));
  machine.RegisterState(std::make_shared<StringState>("walk"));
  // This string is a different object from the id inside the state, so the lookup has to compare
  // by value.
  machine.ChangeState(std::string("idle"));
  machine.ChangeState(std::string("walk"));
  EXPECT_EQ(machine.GetCurrentState(), "walk");
  EXPECT_EQ(machine.previousState()->StateID(), "idle");
}

}  // namespace
}  // namespace Kel
