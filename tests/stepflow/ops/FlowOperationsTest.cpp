/*
 * Runs step-flow operations in small flowcharts and checks when they complete, which wires fire
 * and what they write to parameters, scene objects or the console. Operations are placed in steps
 * and joined with Wire(from, to), where -1 is the start of the step and other numbers follow the
 * order of adding. Begin() runs as far as it can at once, so instant operations are checked before
 * a frame has passed; waiting ones need Frames(), at 0.02 s a frame. An operation's value comes
 * from CustomValue when IsCustomize is set, otherwise from the chart parameter it names.
 */
#include <any>
#include <string>
#include <vector>

#include "core/events/CrossCtxEvtManager.h"
#include "engine/console/Console.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "stepflow/ops/BackSteps.h"
#include "stepflow/ops/CallMethod.h"
#include "stepflow/ops/DebugLog.h"
#include "stepflow/ops/IfBoolean.h"
#include "stepflow/ops/IfCondition.h"
#include "stepflow/ops/LoadGameObject.h"
#include "stepflow/ops/OperationConditions.h"
#include "stepflow/ops/Pause.h"
#include "stepflow/ops/ReceiveMessage.h"
#include "stepflow/ops/SendMessage.h"
#include "stepflow/ops/SetActive.h"
#include "stepflow/ops/SetBoolean.h"
#include "stepflow/ops/SetParent.h"
#include "stepflow/ops/SkipSteps.h"
#include "stepflow/ops/WaitSeconds.h"
#include "tests/stepflow/ops/OpsFixture.h"

namespace Kel::testing {
namespace {

using Type = StepParameter::ParameterType;

// A component with methods and conditions for the reflective operations.
class Gauge : public eng::Behaviour {
  ENG_TYPE(Gauge, eng::Behaviour)
 public:
  int calls = 0;
  bool full = false;
  bool ready = true;
  void Fill() { ++calls; }
  // Adds 10 where the other overload adds 1, so the counter shows which of the two a call by name
  // has reached.
  void Fill(const std::any&) { calls += 10; }
  bool IsFull() const { return full; }
};
ENG_REGISTER(Gauge) {
  // Fill is overloaded, so the cast is needed to pick the version without arguments. Registering
  // the field also makes it known as the accessor get_ready and as the condition ready, which
  // tests below rely on.
  b.Field("ready", &Gauge::ready).Method("Fill", static_cast<void (Gauge::*)()>(&Gauge::Fill));
}
// Marks IsFull as a condition: IfCondition may ask it, while CallMethod refuses it as a special
// method.
KEL_CONDITION(Gauge, IsFull);

class BigGauge : public Gauge {
  ENG_TYPE(BigGauge, Gauge)
};
// Registers nothing of its own, so Fill is merely inherited here. The CallMethod table relies on
// that to get a lookup error.
ENG_REGISTER(BigGauge) {}

// Builds a log operation with fixed text. The console line joins name and text, so Line("yes",
// "true") prints "yes: true" and shows that its wire fired.
std::shared_ptr<DebugLog> Line(const std::string& name, const std::string& text) {
  auto log = std::make_shared<DebugLog>();
  log->Name = name;
  log->LogMessage.IsCustomize = true;
  log->LogMessage.CustomValue = text;
  return log;
}

class FlowOperationsTest : public OpsFixture {};

// The true wire fires when value and reverse differ. For example, true with reverse counts as
// false, takes the "no" wire and completes as broken.
struct BranchCase {
  bool value, reverse;
  bool broken;       // how the condition completes
  const char* line;  // the wire that fired
};

TEST_F(FlowOperationsTest, IfBooleanBranchesOnTheFirstPass) {
  const BranchCase cases[] = {
      {true, false, false, "yes: true"},
      {false, false, true, "no: false"},
      {false, true, false, "yes: true"},
      {true, true, true, "no: false"},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " reverse " + std::to_string(c.reverse));
    StepFlowchart* flow = eng::GameObject::Create("chart")->AddComponent<StepFlowchart>();
    eng::ConsoleCapture capture;
    auto test = Op<IfBoolean>("test");
    test->Parameter.IsCustomize = true;
    test->Parameter.CustomValue = c.value;
    test->IsReverse = c.reverse;
    StepFlowchartBuilder(*flow)
        .Step("only")
        .Operation(test)
        .Operation(Line("yes", "true"))
        .Operation(Line("no", "false"))
        .Wire(-1, 0)
        .Wire(0, 1, EWiredOption::kTrue)
        .Wire(0, 2, EWiredOption::kFalse);
    flow->Begin();
    EXPECT_TRUE(test->IsCompleted());
    EXPECT_EQ(test->IsBroken(), c.broken);
    EXPECT_TRUE(capture.Contains(c.line));
    EXPECT_EQ(capture.lines().size(), 2u) << "one wire fired, and the completion line";
  }
}

TEST_F(FlowOperationsTest, LoopingConditionWaitsUntilAnotherOperationSetsTheValue) {
  Build().Parameter(Param("Ready", Type::Boolean));
  auto wait = Op<IfBoolean>("wait");
  wait->Parameter.ParameterName = "Ready";
  wait->IsLoop = true;
  auto delay = Op<WaitSeconds>("delay");
  delay->WaitTime = 0.1f;
  auto set = Op<SetBoolean>("set");
  set->Parameter.ParameterName = "Ready";
  set->Reference.IsCustomize = true;
  set->Reference.CustomValue = true;
  Build().Step("s").Operation(wait).Operation(delay).Operation(set).Wire(-1, 0).Wire(-1, 1).Wire(1, 2);
  chart->Begin();
  // Three frames are 0.06 s, short of the 0.1 s delay. Three more make 0.12 s, by which time the
  // delay has started set and the looping condition has seen the new value.
  Frames(3);
  EXPECT_FALSE(wait->IsCompleted());
  Frames(3);
  EXPECT_TRUE(set->IsCompleted());
  EXPECT_TRUE(chart->GetBooleanParameter("Ready"));
  EXPECT_TRUE(wait->IsCompleted());
  EXPECT_FALSE(wait->IsBroken());
}

TEST_F(FlowOperationsTest, SetBooleanCopiesOrInverts) {
  Build().Parameter(Param("A", Type::Boolean)).Parameter(Param("B", Type::Boolean));
  auto copy = Op<SetBoolean>("copy");
  copy->Parameter.ParameterName = "A";
  copy->Reference.ParameterName = "B";
  // A is false to begin with, just like B, so a plain copy would look the same as doing nothing;
  // the inversion makes the write visible.
  copy->IsReverse = true;
  Build().Step("s").Operation(copy).Wire(-1, 0);
  chart->Begin();
  EXPECT_TRUE(chart->GetBooleanParameter("A")) << "B (false) inverted";
}

TEST_F(FlowOperationsTest, MessagesGoOverTheCrossContextBus) {
  Build().Parameter(Param("Got", Type::String));
  auto receive = Op<ReceiveMessage>("receive");
  receive->Message.IsCustomize = true;
  receive->Message.CustomValue = "itemSelected";
  receive->Content.ParameterName = "Got";
  Build().Step("s").Operation(receive).Wire(-1, 0);
  chart->Begin();
  // The subscription exists as soon as Begin() returns, so a message published before the next
  // frame is not missed.
  EXPECT_EQ(CrossCtxEvtManager::ObjListenerCount("itemSelected"), 1u);
  Frames(2);
  EXPECT_FALSE(receive->IsCompleted());
  CrossCtxEvtManager::PubEvt("itemSelected", std::any(std::string("wand")));
  EXPECT_TRUE(receive->IsCompleted());
  EXPECT_EQ(chart->GetStringParameter("Got"), "wand");
  EXPECT_EQ(CrossCtxEvtManager::ObjListenerCount("itemSelected"), 0u) << "it stops listening at its end";

  // Runs the step again, which subscribes afresh. The empty payload then has to overwrite the
  // "wand" left from the first run.
  chart->Back(1);
  CrossCtxEvtManager::PubEvt("itemSelected", std::any());
  EXPECT_TRUE(receive->IsCompleted());
  EXPECT_EQ(chart->GetStringParameter("Got"), "") << "no payload writes none";
}

TEST_F(FlowOperationsTest, EmptyMessageNamesCompleteAtOnce) {
  std::vector<std::string> heard;
  // The any_cast throws unless the payload is a std::string, so this checks the type that
  // SendMessage publishes as well as the text.
  CrossCtxEvtManager::AddEvtListener("showFinish", [&](const std::any& p) { heard.push_back(std::any_cast<std::string>(p)); });
  auto receive = Op<ReceiveMessage>("receive");  // unbound: empty name
  auto send = Op<SendMessage>("send");
  send->Message.IsCustomize = true;
  send->Message.CustomValue = "showFinish";
  send->Content.IsCustomize = true;
  send->Content.CustomValue = "True";
  auto silent = Op<SendMessage>("silent");
  Build().Step("s").Operation(receive).Operation(send).Operation(silent).Wire(-1, 0).Wire(-1, 1).Wire(-1, 2);
  chart->Begin();
  EXPECT_TRUE(receive->IsCompleted());
  EXPECT_TRUE(silent->IsCompleted());
  EXPECT_EQ(heard, (std::vector<std::string>{"True"}));
}

TEST_F(FlowOperationsTest, PauseHoldsTheFlowchartUntilCleared) {
  auto pause = Op<Pause>("pause");
  Build().Step("s").Operation(pause).Wire(-1, 0);
  chart->Begin();
  // The chart is already paused when Begin() returns. The operation's own completion waits too,
  // and comes in the first frame after the pause is cleared.
  EXPECT_TRUE(chart->Pause());
  Frames(3);
  EXPECT_FALSE(pause->IsCompleted());
  chart->SetPause(false);
  Frames(1);
  EXPECT_TRUE(pause->IsCompleted());
  EXPECT_TRUE(chart->IsCompleted());
}

TEST_F(FlowOperationsTest, SkipAndBackCompleteThroughTheirOwnStep) {
  auto skip = Op<SkipSteps>("skip");
  // From step a at index 0, a skip of 2 lands on c at index 2, so b never begins. The log in c
  // completes at once, which takes the chart on to d at index 3 within the same Begin().
  skip->SkipCount = 2;
  auto skipped = Line("skipped", "never");
  auto last = Line("last", "reached");
  auto none = Op<SkipSteps>("none");
  // A count of 0 leaves the operation running, so the chart rests on d, where StepIndex() is read.
  none->SkipCount = 0;
  Build().Step("a").Operation(skip).Wire(-1, 0).Step("b").Operation(skipped).Wire(-1, 0).Step("c").Operation(last).Wire(-1, 0).Step("d").Operation(none).Wire(-1, 0);
  eng::ConsoleCapture capture;
  chart->Begin();
  EXPECT_TRUE(skip->IsCompleted());
  EXPECT_FALSE(skipped->IsBegan());
  EXPECT_TRUE(capture.Contains("last: reached"));
  EXPECT_FALSE(none->IsCompleted()) << "a count of 0 changes nothing";
  EXPECT_EQ(chart->StepIndex(), 3);
}

TEST_F(FlowOperationsTest, WaitSecondsFollowsTheChosenClock) {
  auto game = Op<WaitSeconds>("game");
  game->WaitTime = 0.1f;
  auto real = Op<WaitSeconds>("real");
  real->WaitTime = 0.1f;
  real->IgnoreTimeScale = true;
  auto now = Op<WaitSeconds>("now");
  now->WaitTime = 0;
  Build().Step("s").Operation(game).Operation(real).Operation(now).Wire(-1, 0).Wire(-1, 1).Wire(-1, 2);
  // At half speed a 0.02 s frame counts as 0.01 s of game time. Five frames give the unscaled wait
  // its full 0.1 s but the scaled one just 0.05 s; ten frames are needed for the latter.
  eng::Time::SetTimeScale(0.5f);
  chart->Begin();
  EXPECT_TRUE(now->IsCompleted()) << "a wait of 0 completes in the frame it begins";
  Frames(5);  // 0.1 s real, 0.05 s game
  EXPECT_TRUE(real->IsCompleted());
  EXPECT_FALSE(game->IsCompleted());
  Frames(5);
  EXPECT_TRUE(game->IsCompleted());
}

TEST_F(FlowOperationsTest, DebugLogWritesAtItsLevel) {
  eng::ConsoleCapture capture;
  auto warn = Line("Check", "low soap");
  warn->LogType = ELogType::Warning;
  auto error = Line("Broken", "no cup");
  error->LogType = ELogType::Error;
  Build().Step("s").Operation(warn).Operation(error).Wire(-1, 0).Wire(-1, 1);
  chart->Begin();
  // Fatal, because the indexing below would run past the end if fewer lines had been written. The
  // lines appear in the order in which the two operations were wired.
  ASSERT_GE(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].type, eng::LogType::Warning);
  EXPECT_EQ(capture.lines()[0].text, "Check: low soap");
  EXPECT_EQ(capture.lines()[1].type, eng::LogType::Error);
  EXPECT_EQ(capture.lines()[1].text, "Broken: no cup");
  EXPECT_EQ(std::string(DebugLog::kAttribute.MenuItem), "Debug/Log");
  EXPECT_EQ(warn->Intro(), "打印控制台日志");
}

TEST_F(FlowOperationsTest, CallMethodCallsWhatTheClassDeclares) {
  eng::GameObject* target = eng::GameObject::Create("cup");
  auto* gauge = target->AddComponent<Gauge>();
  auto* big = eng::GameObject::Create("big")->AddComponent<BigGauge>();
  struct CallCase {
    eng::GameObject* target;
    eng::Component* component;
    const char* method;
    const char* error;  // nullptr: called and completed
  };
  // The table also pins down the order of the checks. BigGauge under the wrong target gives the
  // ownership message, although Fill cannot be found on that class either, so ownership is tested
  // before the lookup. An empty name and "<None>" both count as no method, and a null component
  // moves the search to the GameObject itself.
  const CallCase cases[] = {
      {target, gauge, "Fill", nullptr},
      {nullptr, nullptr, "Fill", "CallMethod: Target is null!!!"},
      {target, big, "Fill", "CallMethod: Component is from other GameObject!!!"},
      {target, gauge, "<None>", "CallMethod: Method is null!!!"},
      {target, gauge, "", "CallMethod: Method is null!!!"},
      {target, gauge, "Empty", "CallMethod: Can't find method Empty!!!"},
      {big->gameObject(), big, "Fill", "CallMethod: Can't find method Fill!!!"},  // inherited
      {target, gauge, "get_ready", "CallMethod: Can't not call special method get_ready!!!"},
      {target, gauge, "IsFull", "CallMethod: Can't not call special method IsFull!!!"},
      {target, nullptr, "Fill", "CallMethod: Can't find method Fill!!!"},  // the object itself
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.method);
    eng::ConsoleCapture capture;
    auto call = Op<CallMethod>("call");
    call->Target = eng::Ref<eng::GameObject>(c.target);
    call->Component = eng::Ref<eng::Component>(c.component);
    call->Method = c.method;
    // One gauge serves the whole table, so the count is compared with its value before this case.
    // A rise of exactly 1 shows that the overload without arguments ran.
    const int before = gauge->calls;
    auto* chartObject = eng::GameObject::Create("chart");
    StepFlowchart* flow = chartObject->AddComponent<StepFlowchart>();
    StepFlowchartBuilder(*flow).Step("s").Operation(call).Wire(-1, 0);
    flow->Begin();
    if (c.error) {
      EXPECT_TRUE(capture.Contains(c.error));
      EXPECT_FALSE(call->IsCompleted()) << "a bad setting leaves it running";
      EXPECT_EQ(gauge->calls, before);
    } else {
      EXPECT_TRUE(call->IsCompleted());
      EXPECT_EQ(gauge->calls, before + 1);
      EXPECT_EQ(call->MethodLabel(), "Gauge.Fill");
    }
  }
}

TEST_F(FlowOperationsTest, IfConditionAsksEveryPass) {
  eng::GameObject* target = eng::GameObject::Create("cup");
  auto* gauge = target->AddComponent<Gauge>();
  auto full = Op<IfCondition>("full");
  full->Target = eng::Ref<eng::GameObject>(target);
  full->Component = eng::Ref<eng::Component>(gauge);
  full->Condition = "IsFull";
  // The condition is asked again in later passes until it holds, so setting gauge->full from
  // outside is enough to end the operation.
  full->IsLoop = true;
  auto ready = Op<IfCondition>("ready");
  ready->Target = full->Target;
  ready->Component = full->Component;
  ready->Condition = "ready";  // a bool field reads as a property
  // The field is true, so reversal makes the answer false. Without a loop that single answer
  // completes the operation, as broken.
  ready->IsReverse = true;
  Build().Step("s").Operation(full).Operation(ready).Wire(-1, 0).Wire(-1, 1);
  chart->Begin();
  EXPECT_TRUE(ready->IsCompleted());
  EXPECT_TRUE(ready->IsBroken()) << "true, reversed: the false wires";
  Frames(3);
  EXPECT_FALSE(full->IsCompleted());
  gauge->full = true;
  Frames(1);
  EXPECT_TRUE(full->IsCompleted());
  EXPECT_FALSE(full->IsBroken());
  EXPECT_EQ(full->ConditionLabel(), "Gauge.IsFull");
}

TEST_F(FlowOperationsTest, IfConditionRefusesWhatItCannotAsk) {
  eng::GameObject* target = eng::GameObject::Create("cup");
  auto* gauge = target->AddComponent<Gauge>();
  // Three different failures: a method that exists but is not a condition, an unknown name, and
  // the placeholder for no choice. The operation stays incomplete after them, which the two extra
  // frames confirm.
  const std::pair<const char*, const char*> cases[] = {
      {"Fill", "IfCondition: Can't not call filter condition Fill!!!"},
      {"Nothing", "IfCondition: Can't find condition Nothing!!!"},
      {"<None>", "IfCondition: Condition is null!!!"},
  };
  for (const auto& [condition, error] : cases) {
    eng::ConsoleCapture capture;
    auto test = Op<IfCondition>("test");
    test->Target = eng::Ref<eng::GameObject>(target);
    test->Component = eng::Ref<eng::Component>(gauge);
    test->Condition = condition;
    StepFlowchart* flow = eng::GameObject::Create("chart")->AddComponent<StepFlowchart>();
    StepFlowchartBuilder(*flow).Step("s").Operation(test).Wire(-1, 0);
    flow->Begin();
    engine->RunFrames(2, 0.02);
    EXPECT_TRUE(capture.Contains(error)) << condition;
    EXPECT_FALSE(test->IsCompleted());
  }
}

TEST_F(FlowOperationsTest, IfConditionForgetsItsTargetWhenALaterBeginFails) {
  eng::GameObject* target = eng::GameObject::Create("cup");
  auto* gauge = target->AddComponent<Gauge>();
  gauge->full = true;
  auto test = Op<IfCondition>("test");
  test->Target = eng::Ref<eng::GameObject>(target);
  test->Component = eng::Ref<eng::Component>(gauge);
  test->Condition = "IsFull";
  auto hold = Op<WaitSeconds>("hold");
  // Keeps the step from ending once test has completed, so Back(1) finds the chart still in this
  // step.
  hold->WaitTime = 100;
  Build().Step("s").Operation(test).Operation(hold).Wire(-1, 0).Wire(-1, 1);
  chart->Begin();
  EXPECT_TRUE(test->IsCompleted());
  test->Target = nullptr;  // the next run's setting is bad
  eng::ConsoleCapture capture;
  chart->Back(1);
  // gauge->full is still true, so a condition remembered from the first run would complete the
  // operation during these frames despite the missing target.
  Frames(3);
  EXPECT_TRUE(capture.Contains("IfCondition: Target is null!!!"));
  EXPECT_FALSE(test->IsCompleted()) << "the old condition is not asked again";
}

TEST_F(FlowOperationsTest, SceneObjectOperations) {
  eng::GameObject* lid = eng::GameObject::Create("lid");
  eng::GameObject* box = eng::GameObject::Create("box");
  box->transform()->SetPosition({5, 0, 0});
  // Under the box at (5, 0, 0) this world position corresponds to (-4, 2, 3) locally. Keeping the
  // local numbers when the parent changes would move the lid to (6, 2, 3).
  lid->transform()->SetPosition({1, 2, 3});
  Build().Parameter(Param("Lid", Type::GameObject)).Parameter(Param("Box", Type::GameObject));
  chart->SetGameObjectParameter("Lid", lid);
  chart->SetGameObjectParameter("Box", box);
  auto hide = Op<SetActive>("hide");
  hide->Target.ParameterName = "Lid";
  hide->IsActive = false;
  auto parent = Op<SetParent>("parent");
  parent->Target.ParameterName = "Lid";
  parent->Parent.ParameterName = "Box";
  parent->IsFixScale = true;
  parent->FixedScale = {2, 2, 2};
  auto load = Op<LoadGameObject>("load");  // nothing named: stores none
  load->Target.ParameterName = "Box";
  // The wires fix the order because load empties the Box parameter that parent reads; run earlier,
  // it would leave parent without an object to attach to.
  Build().Step("s").Operation(hide).Operation(parent).Operation(load).Wire(-1, 0).Wire(0, 1).Wire(1, 2);
  chart->Begin();
  EXPECT_FALSE(lid->activeSelf());
  EXPECT_EQ(lid->transform()->parent(), box->transform());
  EXPECT_EQ(lid->transform()->position(), eng::Vector3(1, 2, 3)) << "the world placement stays";
  EXPECT_EQ(lid->transform()->localScale(), eng::Vector3(2, 2, 2));
  EXPECT_TRUE(load->IsCompleted());
  EXPECT_EQ(chart->GetGameObjectParameter("Box"), nullptr);
}

}  // namespace
}  // namespace Kel::testing
