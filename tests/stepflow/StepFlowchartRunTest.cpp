/*
 * Runs small flowcharts given as data and compares every callback, in order, with an expected
 * trace. Each case lists its steps, wires and an optional script; Build turns it into a live
 * chart, the test begins it if the case asks for that, the script drives it, and the end state and
 * console lines are checked. The trace is shared by the whole program, so the table tests clear it
 * before they run. Separate tests follow the flags of steps and operations during a run and the
 * release of a destroyed chart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"
#include "tests/stepflow/FlowTestOperations.h"

namespace Kel::test {
namespace {

// The space at the end belongs to the text, because CountLines compares whole lines.
constexpr const char* kCompletionLine = "步骤流程：所有步骤已完成 ";

// The data for one FlowTestOperation, with the same defaults as that class, so a case names only
// what differs. Designated initialisers must follow the order of declaration: finishAt before
// broken, broken before condition, and the action fields last.
struct OpCase {
  const char* name = "";
  int finishAt = -1;
  bool broken = false;
  bool condition = false;
  ScriptAction action = ScriptAction::None;
  int arg = 0;
  int actionAt = 0;
  int actionTimes = 1;
};

// Wires refer to operations by their position in ops, starting at 0, with -1 for the step's start.
struct StepCase {
  std::vector<OpCase> ops{};
  std::vector<StepWired> wires{};
};

// Takes the option last so that plain wires can leave it out, while StepWired itself holds it
// first.
StepWired W(int left, int right, EWiredOption option = EWiredOption::kNormal) { return {option, left, right}; }

// Manual has the test call Begin before the script, Auto sets IsAutoStartUp and leaves the start
// to the first frame, and Never does neither.
enum class StartMode { Manual, Auto, Never };

// `frames(n)` runs n engine frames, each marked "|" in the trace.
using Script = std::function<void(StepFlowchart&, const std::function<void(int)>& frames)>;

// One row of the table. stepIndex is the index after the script has run; in a completed chart it
// equals the number of steps, so 3 for three steps and 0 for an empty chart. completionLines stays
// 1 even when End is called again.
struct RunCase {
  const char* title = "";
  std::vector<StepCase> steps{};
  Script script{};
  std::string trace{};
  bool completed = false;
  int stepIndex = 0;
  int completionLines = 0;
  StartMode start = StartMode::Manual;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// RunCase. It makes failures show the title instead of the raw bytes of the row.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.title; }

// The usual script: leaves the chart alone and runs n frames.
Script Frames(int n) {
  return [n](StepFlowchart&, const std::function<void(int)>& frames) { frames(n); };
}

// Skip counts forward from the current step. Skip(2) at step 0 gives step 1 OnSkip and begins step
// 2; Skip(3) at step 1 of three runs past the end, so the chart completes with index 3 and not 4.
const ScriptAction kSkip = ScriptAction::Skip;
// Back counts the current step as the first. Back 1 restarts the step itself, Back 2 at step 1
// restarts step 0, and Back(5) at step 2 stops at step 0.
const ScriptAction kBack = ScriptAction::Back;
// End gives OnEnd to running operations and OnSkip to those not begun. An ActionArg of 1 ends them
// broken, which the trace marks with "!".
const ScriptAction kEnd = ScriptAction::EndFlowchart;
// A pause holds back the move to the next step as well as the updates, even if the operation that
// paused ends in the same update.
const ScriptAction kPause = ScriptAction::Pause;
// A condition that ends unbroken starts its true wires before its normal ones, whatever their
// order in the list.
const EWiredOption kTrue = EWiredOption::kTrue;
// A condition that ends broken starts only these wires. A plain operation that ends broken starts
// nothing, and its step can then complete.
const EWiredOption kFalse = EWiredOption::kFalse;

// Entries before the first "|" come from Begin, which already makes one update pass. An operation
// begun by a wire during a pass is still updated in that pass. In
// TwoWiresToOneOperationBeginItOnce A ends and begins C, then B ends and its wire finds C already
// begun, so the trace has one C.begin and, after B.end, one C.update.
const std::vector<RunCase> kCases = {
    {.title = "EmptyFlowchartCompletesInsideBegin",
     .steps = {},
     .script = Frames(1),
     .trace = "|",
     .completed = true,
     .completionLines = 1},
    {.title = "StepWithoutStartWireCompletesAtOnce",
     .steps = {{{{.name = "A"}}, {}}, {{{.name = "B"}}, {W(-1, 0)}}},
     .script = Frames(1),
     .trace = "B.begin B.update | B.update",
     .stepIndex = 1},
    {.title = "OperationsEndingInOnBeginPassThroughStepsInOneFrame",
     .steps = {{{{.name = "A", .finishAt = 0}, {.name = "B", .finishAt = 0}}, {W(-1, 0), W(0, 1)}},
               {{{.name = "C", .finishAt = 0}}, {W(-1, 0)}},
               {{{.name = "D"}}, {W(-1, 0)}}},
     .trace = "A.begin A.end B.begin B.end C.begin C.end D.begin D.update",
     .stepIndex = 2},
    {.title = "AutoStartAddsTheFramePassToTheBeginPass",
     .steps = {{{{.name = "A"}}, {W(-1, 0)}}},
     .script = Frames(2),
     .trace = "| A.begin A.update A.update | A.update",
     .start = StartMode::Auto},
    {.title = "TwoWiresToOneOperationBeginItOnce",
     .steps = {{{{.name = "A", .finishAt = 1}, {.name = "B", .finishAt = 1}, {.name = "C"}},
                {W(-1, 0), W(-1, 1), W(0, 2), W(1, 2)}}},
     .trace = "A.begin B.begin A.update A.end C.begin B.update B.end C.update"},
    {.title = "ConditionTrueStartsTrueWiresThenNormalWires",
     .steps = {{{{.name = "Q", .finishAt = 1, .condition = true}, {.name = "N"}, {.name = "T"}, {.name = "F"}},
                {W(0, 1), W(0, 2, kTrue), W(0, 3, kFalse), W(-1, 0)}}},
     .trace = "Q.begin Q.update Q.end T.begin N.begin T.update N.update"},
    {.title = "ConditionBrokenStartsOnlyFalseWires",
     .steps = {{{{.name = "Q", .finishAt = 1, .broken = true, .condition = true}, {.name = "N"}, {.name = "T"},
                 {.name = "F"}},
                {W(0, 1), W(0, 2, kTrue), W(0, 3, kFalse), W(-1, 0)}}},
     .trace = "Q.begin Q.update Q.end! F.begin F.update"},
    {.title = "PlainOperationEndingBrokenStartsNothing",
     .steps = {{{{.name = "A", .finishAt = 1, .broken = true}, {.name = "B"}}, {W(-1, 0), W(0, 1)}},
               {{{.name = "C"}}, {W(-1, 0)}}},
     .trace = "A.begin A.update A.end! C.begin C.update",
     .stepIndex = 1},
    {.title = "Skip3AtNextToLastEndsTheFlowchart",
     .steps = {{{{.name = "A", .finishAt = 0}}, {W(-1, 0)}}, {{{.name = "B"}}, {W(-1, 0)}}, {{{.name = "C"}}, {}}},
     .script = [](StepFlowchart& f, auto&) { f.Skip(3); },
     .trace = "A.begin A.end B.begin B.update B.end C.skip",
     .completed = true,
     .stepIndex = 3,
     .completionLines = 1},
    {.title = "SkipZeroAndBackZeroAreIgnored",
     .steps = {{{{.name = "A"}}, {W(-1, 0)}}},
     .script = [](StepFlowchart& f, auto&) { f.Skip(0); f.Back(-1); },
     .trace = "A.begin A.update"},
    {.title = "Back5AtStepTwoResetsTwoOneZeroAndRestartsAtZero",
     .steps = {{{{.name = "A"}}, {W(-1, 0)}}, {{{.name = "B"}}, {W(-1, 0)}}, {{{.name = "C"}}, {W(-1, 0)}}},
     .script = [](StepFlowchart& f, auto&) { f.Skip(2); f.Back(5); },
     .trace = "A.begin A.update A.end B.skip C.begin C.update C.end C.reset A.reset A.begin A.update"},
    {.title = "EndBeforeBeginDoesNothing",
     .steps = {{{{.name = "A"}}, {W(-1, 0)}}},
     .script = [](StepFlowchart& f, auto& frames) { f.End(false); f.Skip(1); f.Back(1); frames(1); },
     .trace = "|",
     .start = StartMode::Never},
    {.title = "EndGivesOnEndToRunningAndOnSkipToTheRest",
     .steps = {{{{.name = "A", .finishAt = 0}}, {W(-1, 0)}},
               {{{.name = "B"}, {.name = "C"}}, {W(-1, 0)}},
               {{{.name = "D"}}, {W(-1, 0)}}},
     .script = [](StepFlowchart& f, auto& frames) {
       // Step 0 is done and B of step 1 is running, so B gets OnEnd with the broken mark, while C
       // and D, never begun, get OnSkip.
       f.End(true);
       // The chart has ended, so this call and the three after it must add nothing to the trace or
       // the console.
       f.End(false);
       f.Skip(1);
       f.Back(1);
       f.Begin();
       // Shows that a completed chart also stays silent in later frames.
       frames(1);
     },
     .trace = "A.begin A.end B.begin B.update B.end! C.skip D.skip |",
     .completed = true,
     .stepIndex = 3,
     .completionLines = 1},
    {.title = "SkipFromOnUpdateStopsThePass",
     .steps = {{{{.name = "A", .action = kSkip, .arg = 1, .actionAt = 1}, {.name = "B"}}, {W(-1, 0), W(-1, 1)}},
               {{{.name = "C"}}, {W(-1, 0)}}},
     .trace = "A.begin B.begin A.update A.end B.end C.begin C.update",
     .stepIndex = 1},
    {.title = "BackFromOnUpdateRestartsEarlierStep",
     .steps = {{{{.name = "A", .finishAt = 1}}, {W(-1, 0)}},
               {{{.name = "B", .action = kBack, .arg = 2, .actionAt = 1}}, {W(-1, 0)}}},
     .trace = "A.begin A.update A.end B.begin B.update B.end B.reset A.reset A.begin A.update A.end B.begin B.update",
     .stepIndex = 1},
    {.title = "EndFromOnUpdateEndsWithTheBrokenFlag",
     .steps = {{{{.name = "A", .action = kEnd, .arg = 1, .actionAt = 1}, {.name = "B"}}, {W(-1, 0), W(-1, 1)}},
               {{{.name = "C"}}, {}}},
     .script = Frames(1),
     .trace = "A.begin B.begin A.update A.end! B.end! C.skip |",
     .completed = true,
     .stepIndex = 2,
     .completionLines = 1},
    // A Skip, Back or End from OnBegin stops the step beginning its further operations, and
    // the step that the call began gets exactly one pass.
    {.title = "SkipFromOnBeginStopsBeginningThatStep",
     .steps = {{{{.name = "A", .action = kSkip, .arg = 1}, {.name = "B"}}, {W(-1, 0), W(-1, 1)}},
               {{{.name = "C"}}, {W(-1, 0)}}},
     .script = Frames(1),
     .trace = "A.begin A.end B.skip C.begin C.update | C.update",
     .stepIndex = 1},
    {.title = "EndFromOnBeginStopsBeginningThatStep",
     .steps = {{{{.name = "A", .action = kEnd}, {.name = "B"}}, {W(-1, 0), W(-1, 1)}}, {{{.name = "C"}}, {}}},
     .script = Frames(1),
     .trace = "A.begin A.end B.skip C.skip |",
     .completed = true,
     .stepIndex = 2,
     .completionLines = 1},
    {.title = "BackFromOnBeginRestartsWithOnePass",
     .steps = {{{{.name = "A", .finishAt = 0}}, {W(-1, 0)}},
               {{{.name = "B", .action = kBack, .arg = 2}, {.name = "C"}}, {W(-1, 0), W(-1, 1)}}},
     .trace = "A.begin A.end B.begin B.end B.reset A.reset A.begin A.end B.begin C.begin B.update C.update",
     .stepIndex = 1},
    {.title = "SkipFromOnBeginOfAWiredOperation",
     .steps = {{{{.name = "A", .finishAt = 1}, {.name = "S", .action = kSkip, .arg = 1}, {.name = "X"}},
                {W(-1, 0), W(0, 1), W(0, 2)}},
               {{{.name = "C"}}, {W(-1, 0)}}},
     .trace = "A.begin A.update A.end S.begin S.end X.skip C.begin C.update",
     .stepIndex = 1},
    // A step that rewinds itself whenever it begins restarts once per frame.
    {.title = "BackEveryOnBeginIsBoundedToOneRestartPerFrame",
     .steps = {{{{.name = "A", .action = kBack, .arg = 1, .actionTimes = -1}}, {W(-1, 0)}}},
     .script = Frames(2),
     .trace = "A.begin A.end A.reset A.begin A.update | A.end A.reset A.begin A.update | A.end A.reset A.begin A.update"},
    {.title = "BackEveryFirstUpdateIsBoundedToOneRestartPerFrame",
     .steps = {{{{.name = "A", .action = kBack, .arg = 1, .actionAt = 1, .actionTimes = -1}}, {W(-1, 0)}}},
     .script = Frames(1),
     .trace = "A.begin A.update A.end A.reset A.begin A.update | A.end A.reset A.begin A.update"},
    {.title = "DeferredBackIsDroppedWhenTheStepMovesOn",
     .steps = {{{{.name = "A", .finishAt = 0}}, {W(-1, 0)}},
               {{{.name = "B", .action = kBack, .arg = 1, .actionTimes = 2}, {.name = "S", .action = kSkip, .arg = 1}},
                {W(-1, 0), W(-1, 1)}},
               {{{.name = "C"}}, {W(-1, 0)}}},
     .script = Frames(1),
     .trace = "A.begin A.end B.begin B.end B.reset B.begin S.begin B.end S.end C.begin C.update | C.update",
     .stepIndex = 2},
    // A Back that restarts the current step from inside an update pass ends that pass.
    {.title = "BackRestartingTheCurrentStepEndsTheStalePass",
     .steps = {{{{.name = "A"}, {.name = "B", .action = kBack, .arg = 1, .actionAt = 1}, {.name = "C"}},
                {W(-1, 0), W(-1, 1), W(-1, 2)}}},
     .script = Frames(1),
     .trace = "A.begin B.begin C.begin A.update B.update A.end B.end C.end A.reset B.reset C.reset "
              "A.begin B.begin C.begin A.update B.update C.update | A.update B.update C.update"},
    {.title = "PauseStopsUpdatesAndTheStepMovesOnAfterItIsCleared",
     .steps = {{{{.name = "P", .finishAt = 1, .action = kPause, .actionAt = 1}}, {W(-1, 0)}},
               {{{.name = "C"}}, {W(-1, 0)}}},
     .script = [](StepFlowchart& f, auto& frames) {
       // P has paused the chart and ended within Begin, so both frames pass without a callback.
       frames(2);
       // Clearing the pause starts nothing by itself: C.begin comes after the third "|", in the
       // next frame.
       f.SetPause(false);
       frames(1);
     },
     .trace = "P.begin P.update P.end | | | C.begin C.update",
     .stepIndex = 1},
};

// Loads an empty scene and clears the trace for each row of the table.
class StepFlowchartRunTest : public ::testing::TestWithParam<RunCase> {
 protected:
  void SetUp() override {
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    FlowTrace().clear();
  }
  eng::Engine engine;
};

// Has the same scene as the table's fixture but leaves the trace alone, since its test does not
// read it.
class StepFlowchartLifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
  }
  eng::Engine engine;
};

// Builds the chart of one case in the loaded scene. The operations are also handed out through
// ops, so the test can read their counters after the run.
StepFlowchart* Build(const RunCase& c, std::vector<std::shared_ptr<FlowTestOperation>>& ops) {
  eng::GameObject* go = eng::GameObject::Create("Chart");
  auto* flowchart = go->AddComponent<StepFlowchart>();
  flowchart->IsAutoStartUp = c.start == StartMode::Auto;
  StepFlowchartBuilder builder(*flowchart);
  for (const StepCase& step : c.steps) {
    builder.Step("Step");
    for (const OpCase& opCase : step.ops) {
      auto op = std::make_shared<FlowTestOperation>();
      op->Name = opCase.name;
      op->FinishAt = opCase.finishAt;
      op->FinishBroken = opCase.broken;
      op->IsCondition = opCase.condition;
      op->Action = opCase.action;
      op->ActionArg = opCase.arg;
      op->ActionAt = opCase.actionAt;
      op->ActionTimes = opCase.actionTimes;
      ops.push_back(op);
      builder.Operation(op);
    }
    // Wires go to the step opened last, so they are added before the loop opens the next one. The
    // arguments are reordered because the builder takes the option last.
    for (const StepWired& wire : step.wires) builder.Wire(wire.Left, wire.Right, wire.Option);
  }
  return flowchart;
}

// Counts lines equal to the text; a line that merely contains it does not count.
int CountLines(const eng::ConsoleCapture& capture, const std::string& text) {
  int n = 0;
  for (const auto& line : capture.lines()) n += line.text == text;
  return n;
}

TEST_P(StepFlowchartRunTest, RunsAsTheModelSays) {
  const RunCase& c = GetParam();
  // Starts before Build, so an error logged while the chart is put together fails the case too.
  eng::ConsoleCapture capture;
  std::vector<std::shared_ptr<FlowTestOperation>> ops;
  StepFlowchart* flowchart = Build(c, ops);
  // Comes before the script, whose calls expect a chart that has begun. In Auto cases the begin
  // must appear after the first "|".
  if (c.start == StartMode::Manual) flowchart->Begin();
  auto frames = [this](int n) {
    for (int i = 0; i < n; ++i) {
      FlowTrace().push_back("|");
      engine.RunFrame(0.02);
    }
  };
  // Cases that check Begin alone have no script, and calling an empty std::function would throw.
  if (c.script) c.script(*flowchart, frames);

  EXPECT_EQ(JoinedTrace(), c.trace);
  EXPECT_EQ(flowchart->IsCompleted(), c.completed);
  EXPECT_EQ(flowchart->StepIndex(), c.stepIndex);
  EXPECT_EQ(CountLines(capture, kCompletionLine), c.completionLines);
  EXPECT_EQ(capture.Count(eng::LogType::Error), 0);
  // At most one and not exactly one, because a chart that never begins is a valid case. Steps
  // restarted by Back must not initialise their operations again.
  for (const auto& op : ops) EXPECT_LE(op->inits, 1) << op->Name << " is initialised once";
}

// GoogleTest builds the test names from the titles, so each title must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StepFlowchartRunTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.title); });

TEST(StepFlowchartStateTest, CurrentStepAndOperationFlagsFollowTheRun) {
  eng::Engine engine;
  eng::ConsoleCapture capture;
  FlowTrace().clear();
  // The object is outside any scene and lives as long as holder does. No frame is run here, so the
  // test calls Begin and Update itself.
  auto holder = eng::GameObject::CreateDetached("Chart");
  auto* flowchart = holder->AddComponent<StepFlowchart>();
  auto a = std::make_shared<FlowTestOperation>();
  a->Name = "A";
  auto q = std::make_shared<FlowTestOperation>();
  q->Name = "Q";
  q->IsCondition = true;
  q->FinishAt = 1;
  q->FinishBroken = true;
  auto idle = std::make_shared<FlowTestOperation>();
  idle->Name = "Idle";
  // Idle takes index 0 and has no wire, which puts A at 1 and Q at 2. Both are wired to the start
  // and begin together.
  StepFlowchartBuilder(*flowchart).Step("One").Operation(idle).Operation(a).Operation(q).Wire(-1, 1).Wire(-1, 2);

  EXPECT_EQ(flowchart->StepContent(), nullptr);
  flowchart->Begin();
  ASSERT_EQ(flowchart->StepContent(), &flowchart->Contents[0]);
  StepContent& step = flowchart->Contents[0];
  EXPECT_EQ(step.Flowchart(), flowchart);
  EXPECT_EQ(a->Flowchart(), flowchart);
  EXPECT_EQ(a->Index(), 1);
  EXPECT_EQ(q->Index(), 2);
  EXPECT_EQ(step.OperationCur(), q.get());
  EXPECT_TRUE(q->IsCompleted());
  // Q ended broken in the pass that Begin makes, while A, which never ends itself, keeps the step
  // open.
  EXPECT_TRUE(q->IsBroken());
  EXPECT_TRUE(a->IsBegan());
  EXPECT_FALSE(a->IsCompleted());
  EXPECT_EQ(step.GetPlayingIndex(), 3 - 1 - 1);

  a->End(false);
  a->End(true);  // a completed operation ignores a second End
  // The first End decides the broken flag.
  EXPECT_FALSE(a->IsBroken());
  // With A and Q done, this pass completes the step and the chart. Idle never began and does not
  // hold the step open.
  flowchart->Update();
  EXPECT_TRUE(flowchart->IsCompleted());
  EXPECT_EQ(flowchart->StepContent(), nullptr);
}

TEST_F(StepFlowchartLifetimeTest, DestroyedFlowchartIsFreedAndOperationsSeeNone) {
  eng::GameObject* go = eng::GameObject::Create("Chart");
  auto* flowchart = go->AddComponent<StepFlowchart>();
  auto op = std::make_shared<FlowTestOperation>();
  op->Name = "A";
  StepFlowchartBuilder(*flowchart).Step("Only").Operation(op).Wire(-1, 0);
  flowchart->Begin();
  ASSERT_EQ(op->Flowchart(), flowchart);
  // A weak pointer, so that watching the chart does not keep it alive.
  std::weak_ptr<eng::Object> watch = flowchart->shared_from_this();

  eng::Object::Destroy(go);
  // The destruction is checked only after frames have run. From here on go and flowchart must not
  // be used, as the objects behind them are expected to be gone.
  engine.RunFrame(0.02);
  engine.RunFrame(0.02);
  // The test's own pointer keeps the operation alive beyond its chart, so its link back must read
  // as null and not as an old address.
  EXPECT_EQ(op->Flowchart(), nullptr);
  EXPECT_TRUE(watch.expired()) << "steps and operations must not keep their flowchart alive";
}

}  // namespace
}  // namespace Kel::test
