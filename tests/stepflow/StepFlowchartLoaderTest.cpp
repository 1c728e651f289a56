/*
 * Checks that flowchart templates written as JSON load into charts that run like charts built in
 * code, and that faulty templates are refused with a line naming the place. The fixture loads a
 * scene, drives the engine frame by frame and collects the callbacks that the test operations
 * write to one shared trace. The main test runs a coded and a loaded copy of the same chain in
 * turn, compares the traces and then inspects the loaded bindings. The refusal tests wrap a
 * fragment for one step in a small template and compare the logged text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"
#include "stepflow/StepFlowchartLoader.h"
#include "tests/stepflow/FlowTestOperations.h"

namespace Kel::test {
namespace {

using Type = StepParameter::ParameterType;

// Pick: A, then the condition Q (ends broken, so its false wire starts F, not T).
// Pour: B rewinds the step once on its second update; B and C end on their third.
const char* kChain = R"({
  "name": "Chain",
  "components": [{
    "$type": "StepFlowchart", "IsAutoStartUp": true,
    "Parameters": [
      {"Type": 1, "Name": "Count", "IntegerValue": 2},
      {"Type": 7, "Name": "Cup", "GameObjectValue": {"$ref": "Cup"}}
    ],
    "Contents": [
      {"Name": "Pick", "Operations": [
         {"$type": "FlowTestOperation", "Name": "A", "FinishAt": 1},
         {"$type": "FlowTestOperation", "Name": "Q", "IsCondition": true, "FinishAt": 1, "FinishBroken": true},
         {"$type": "FlowTestOperation", "Name": "F", "FinishAt": 0},
         {"$type": "FlowTestOperation", "Name": "T"}],
       "Wireds": [{"Left": -1, "Right": 0}, {"Left": 0, "Right": 1},
                  {"Option": 1, "Left": 1, "Right": 3}, {"Option": 2, "Left": 1, "Right": 2}]},
      {"Name": "Pour", "Operations": [
         {"$type": "BindingProbe", "Name": "P", "Count": {"ParameterName": "Count"},
          "Target": {"ParameterName": "Cup"}, "Speed": {"IsCustomize": true, "CustomValue": 0.5}},
         {"$type": "FlowTestOperation", "Name": "B", "Action": 2, "ActionArg": 1, "ActionAt": 2, "FinishAt": 3},
         {"$type": "FlowTestOperation", "Name": "C", "FinishAt": 3},
         {"$type": "BindingProbe", "Name": "Own", "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Cup"}}}],
       "Wireds": [{"Left": -1, "Right": 1}, {"Left": -1, "Right": 2}]}
    ]
  }],
  "children": [{"name": "Cup"}]
})";

// Makes an operation without an action. finishAt 0 ends it in OnBegin, 1 in its first update, and
// the default -1 leaves it running until something else ends it.
std::shared_ptr<FlowTestOperation> Op(const char* name, int finishAt = -1) {
  auto op = std::make_shared<FlowTestOperation>();
  op->Name = name;
  op->FinishAt = finishAt;
  return op;
}

// The same chain as kChain, in code.
StepFlowchart* BuildChainInCode(eng::GameObject* cup) {
  auto* flowchart = eng::GameObject::Create("Chain")->AddComponent<StepFlowchart>();
  flowchart->IsAutoStartUp = true;
  // Q ends broken in its first update. As a condition it then follows its false wire to operation
  // 2 (F), so operation 3 (T) never begins and the trace must not contain it.
  auto q = Op("Q", 1);
  q->IsCondition = true;
  q->FinishBroken = true;
  auto b = Op("B", 3);
  // ActionTimes keeps its default of 1, so the rewind happens once. After it B counts its updates
  // afresh, passes update 2 without acting and ends at update 3.
  b->Action = ScriptAction::Back;
  b->ActionArg = 1;
  b->ActionAt = 2;
  // Neither probe is the target of a wire in "Pour". They are there for their bindings and add
  // nothing to the trace.
  auto probe = std::make_shared<BindingProbe>();
  probe->Name = "P";
  probe->Count.ParameterName = "Count";
  probe->Target.ParameterName = "Cup";
  probe->Speed.IsCustomize = true;
  probe->Speed.CustomValue = 0.5f;
  auto own = std::make_shared<BindingProbe>();
  own->Name = "Own";
  own->Target.IsCustomize = true;
  // The coded chart points straight at the cup it is given, where the JSON uses a "$ref" to the
  // child object.
  own->Target.CustomValue = cup;
  StepParameter count;
  count.Type = Type::Integer;
  count.Name = "Count";
  count.IntegerValue = 2;
  StepParameter cupParam;
  cupParam.Type = Type::GameObject;
  cupParam.Name = "Cup";
  cupParam.GameObjectValue = cup;
  // Wires name operations by the order in which they were added to their step, and -1 stands for
  // the step's start. In "Pour" that gives P 0, B 1, C 2 and Own 3, so the two start wires begin B
  // and C. Inserting an operation shifts the numbers after it.
  StepFlowchartBuilder(*flowchart)
      .Parameter(count)
      .Parameter(cupParam)
      .Step("Pick")
      .Operation(Op("A", 1))
      .Operation(q)
      .Operation(Op("F", 0))
      .Operation(Op("T"))
      .Wire(-1, 0)
      .Wire(0, 1)
      .Wire(1, 3, EWiredOption::kTrue)
      .Wire(1, 2, EWiredOption::kFalse)
      .Step("Pour")
      .Operation(probe)
      .Operation(b)
      .Operation(Op("C", 3))
      .Operation(own)
      .Wire(-1, 1)
      .Wire(-1, 2);
  return flowchart;
}

// Gives each test its own engine and a loaded scene to create objects in.
class StepFlowchartLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene's builder adds no objects, so the tests create what they need themselves.
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    // The trace is shared by the whole test program, so entries left by an earlier test must go
    // first.
    FlowTrace().clear();
  }
  // Puts a "|" before each frame, so the text shows which frame a callback ran in; a frame without
  // callbacks leaves a bare "|". The trace is cleared before returning, so two calls give two
  // independent strings.
  std::string RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      FlowTrace().push_back("|");
      engine.RunFrame(0.02);
    }
    std::string trace = JoinedTrace();
    FlowTrace().clear();
    return trace;
  }
  eng::Engine engine;
};

TEST_F(StepFlowchartLoaderTest, TemplateRunsTheSameAsTheChainBuiltInCode) {
  eng::ConsoleCapture capture;
  eng::GameObject* cup = eng::GameObject::Create("Cup");
  StepFlowchart* coded = BuildChainInCode(cup);
  const std::string codedTrace = RunFrames(6);
  EXPECT_TRUE(coded->IsCompleted());
  // Switched off so that the second trace comes from the loaded chart alone.
  coded->gameObject()->SetActive(false);

  auto tpl = StepFlowchartLoader::Load(kChain, "chain.json");
  ASSERT_TRUE(tpl);
  // The template is only the source of the copy. It stays owned by tpl, which the later checks on
  // the template still need.
  eng::GameObject* instance = eng::GameObject::Instantiate(tpl.get());
  ASSERT_NE(instance, nullptr);
  auto* loaded = instance->GetComponent<StepFlowchart>();
  ASSERT_NE(loaded, nullptr);
  // The frame count must equal that of the coded run, because every frame adds a "|" to the
  // compared text.
  const std::string loadedTrace = RunFrames(6);

  EXPECT_EQ(loadedTrace, codedTrace);
  // Both charts agreeing is not enough, as they could be wrong together, so the text is also
  // spelled out. B rewinds in frame 1 and has had one new update by its end; frame 2 brings update
  // 2, frame 3 update 3, where B and C end. Frames 4 to 6 are empty because the chart has
  // completed.
  EXPECT_EQ(codedTrace,
            // Frame 1 holds the pass of Begin and the frame's own pass, so B rewinds already there.
            "| A.begin A.update A.end Q.begin Q.update Q.end! F.begin F.end B.begin C.begin B.update C.update "
            "B.update B.end C.end B.reset C.reset B.begin C.begin B.update C.update "
            "| B.update C.update | B.update B.end C.update C.end | | |");
  EXPECT_TRUE(loaded->IsCompleted());
  EXPECT_EQ(capture.Count(eng::LogType::Error), 0);

  // Bindings of the instance reach the instance's parameters and objects, not the template's.
  auto* probe = dynamic_cast<BindingProbe*>(loaded->Contents[1].Operations[0].get());
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Count.GetValue(), 2);
  // Compares addresses and not values, since a binding to the template's own parameter would also
  // read 2.
  EXPECT_EQ(probe->Count.BoundParameter(), &loaded->Parameters[0]);
  EXPECT_EQ(probe->Target.GetValue().get(), instance->transform()->Find("Cup")->gameObject());
  EXPECT_FLOAT_EQ(probe->Speed.GetValue(), 0.5f);
  auto* own = dynamic_cast<BindingProbe*>(loaded->Contents[1].Operations[3].get());
  ASSERT_NE(own, nullptr);
  // A reference held in a custom value must be redirected to the instance's child just as one held
  // in a parameter is.
  EXPECT_EQ(own->Target.GetValue().get(), instance->transform()->Find("Cup")->gameObject());
  EXPECT_FALSE(tpl->GetComponent<StepFlowchart>()->IsBegan()) << "the template itself never runs";

  // What the template saves loads back to the same template.
  const std::string saved = eng::TemplateLoader::Save(*tpl);
  auto again = StepFlowchartLoader::Load(saved, "saved.json");
  ASSERT_TRUE(again);
  // Comparing the two saved texts covers whatever Save writes, without listing fields here.
  EXPECT_EQ(eng::TemplateLoader::Save(*again), saved);
}

// One faulty fragment and the end of the line it must produce; the test adds the common start of
// the line.
struct BadTemplate {
  const char* title;
  const char* pour;  // the Operations and Wireds of the step "Pour"
  const char* error;
};

// Each entry has a single fault, because the test accepts exactly one logged line. With one
// operation the only valid target is 0, so a wire to 3 is outside.
const std::vector<BadTemplate> kBadTemplates = {
    {"wire target outside", R"("Operations": [{"$type": "FlowTestOperation"}], "Wireds": [{"Left": -1, "Right": 3}])",
     "wire 0 leads to operation 3, outside its 1 operations"},
    {"wire source outside", R"("Operations": [{"$type": "FlowTestOperation"}], "Wireds": [{"Left": 4, "Right": 0}])",
     "wire 0 starts at operation 4, outside its 1 operations"},
    {"wire option unknown", R"("Operations": [{"$type": "FlowTestOperation"}], "Wireds": [{"Option": 7, "Right": 0}])",
     "wire 0 has an unknown option 7"},
    {"empty entry", R"("Operations": [{"$type": "FlowTestOperation"}, null])", "operation 1: empty operation entry"},
    {"entry without class", R"("Operations": [{"Name": "X"}])", "operation 0: an operation needs a \"$type\""},
    {"unknown class", R"("Operations": [{"$type": "NoSuchOperation"}])",
     "operation 0: unknown operation class NoSuchOperation"},
    {"class that is no operation", R"("Operations": [{"$type": "StepContent"}])",
     "operation 0: StepContent is not an operation that can be created"},
    {"binding of another type", R"("Operations": [{"$type": "BindingProbe", "Name": "P", "Count": {"ParameterName": "Speed"}}])",
     "operation 0 \"P\": binding Count wants Integer, but parameter \"Speed\" is Float"},
};

// Wraps a fragment in a template whose flowchart sits on the child "Holder". The fragment
// continues the object of the step "Pour", so it must be bare members without outer braces. "Pour"
// comes second and is therefore step 1 in messages, and the Float parameter "Speed" is there for
// bindings to miss or mistype.
std::string BadChain(const char* pour) {
  return std::string(R"({"name": "Chain", "children": [{"name": "Holder", "components": [{
      "$type": "StepFlowchart",
      "Parameters": [{"Type": 2, "Name": "Speed"}],
      "Contents": [{"Name": "Pick"}, {"Name": "Pour", )") +
         pour + "}]}]}]}";
}

TEST_F(StepFlowchartLoaderTest, BadTemplatesAreRefusedWithALineNamingTemplateAndStep) {
  for (const BadTemplate& bad : kBadTemplates) {
    SCOPED_TRACE(bad.title);
    // A new capture for each entry keeps the count of one line from including earlier entries.
    eng::ConsoleCapture capture;
    EXPECT_EQ(StepFlowchartLoader::Load(BadChain(bad.pour), "bad.json"), nullptr);
    // Must stop the test on failure, since the next checks read element 0.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].type, eng::LogType::Error);
    EXPECT_EQ(capture.lines()[0].text,
              std::string("flowchart template bad.json: Holder: step 1 \"Pour\": ") + bad.error);
  }
}

// A name that no parameter has is accepted at load and reported when the chart begins, whereas a
// name that exists with another type is refused at load.
TEST_F(StepFlowchartLoaderTest, BindingToAMissingNameLoadsAndReadsTheUnboundValue) {
  eng::ConsoleCapture capture;
  auto tpl = StepFlowchartLoader::Load(
      BadChain(R"("Operations": [{"$type": "BindingProbe", "Count": {"ParameterName": "Nowhere"}}])"), "ok.json");
  ASSERT_TRUE(tpl);
  EXPECT_TRUE(capture.lines().empty());
  // The chart is on the child "Holder", so a lookup on the root object alone would not find it.
  auto* flowchart = eng::GameObject::Instantiate(tpl.get())->GetComponentInChildren<StepFlowchart>();
  flowchart->Begin();
  EXPECT_TRUE(capture.Contains("未获取到参数[Nowhere]！"));
  auto* probe = dynamic_cast<BindingProbe*>(flowchart->Contents[1].Operations[0].get());
  EXPECT_EQ(probe->Count.GetValue(), 0);
}

TEST_F(StepFlowchartLoaderTest, MalformedTextIsRefused) {
  eng::ConsoleCapture capture;
  EXPECT_EQ(StepFlowchartLoader::Load("{\"name\": ", "broken.json"), nullptr);
  EXPECT_TRUE(capture.Contains("flowchart template broken.json: not valid JSON"));
}

// The text is balanced and complete, so the refusal comes from its depth and not from its syntax.
// The expected line stops before the number, which leaves the limit free to change.
TEST_F(StepFlowchartLoaderTest, NestingPastTheLimitIsRefusedBeforeTheChecksRecurse) {
  std::string deep;
  for (int i = 0; i < 50000; ++i) deep += R"({"children": [)";
  for (int i = 0; i < 50000; ++i) deep += "]}";
  eng::ConsoleCapture capture;
  EXPECT_EQ(StepFlowchartLoader::Load(deep, "deep.json"), nullptr);
  EXPECT_TRUE(capture.Contains("flowchart template deep.json: nested deeper than"));
}

TEST_F(StepFlowchartLoaderTest, EnumValuesOutsideTheirRangeAreRefusedWithThePlaceNamed) {
  // The text is a std::string because BadChain returns a temporary that a plain pointer would
  // outlive.
  struct Case {
    const char* title;
    std::string text;
    const char* error;
  };
  // The expected place is read from the outside in: the object's path, the component's field, then
  // an index and class for each level. "[1]" is the step "Pour" and the "[0]" after it its first
  // operation.
  const Case cases[] = {
      {"parameter type", R"({"name": "Chart", "components": [{"$type": "StepFlowchart",
          "Parameters": [{"Type": 42, "Name": "Odd"}]}]})",
       "template odd.json: Chart: StepFlowchart.Parameters: [0] StepParameter.Type: 42 is not one of its values"},
      {"log type", BadChain(R"("Operations": [{"$type": "DebugLog", "LogType": 9}])"),
       "template odd.json: Chain/Holder: StepFlowchart.Contents: [1] StepContent.Operations: [0] DebugLog.LogType: "
       "9 is not one of its values"},
      {"ease between the standard eases and Custom",
       BadChain(R"("Operations": [{"$type": "DOMove", "EaseType": 50}])"),
       "template odd.json: Chain/Holder: StepFlowchart.Contents: [1] StepContent.Operations: [0] DOMove.EaseType: "
       "50 is not one of its values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    eng::ConsoleCapture capture;
    EXPECT_EQ(StepFlowchartLoader::Load(c.text, "odd.json"), nullptr);
    // Prints the first captured line on failure, guarded because nothing may have been logged.
    EXPECT_TRUE(capture.Contains(c.error)) << (capture.lines().empty() ? "" : capture.lines()[0].text);
  }
  eng::ConsoleCapture capture;
  // The counterpart of the refusals. EaseType 100 loads although 50 does not, so the check goes by
  // the values that exist and not by an upper bound.
  EXPECT_TRUE(StepFlowchartLoader::Load(BadChain(R"("Operations": [{"$type": "DOMove", "EaseType": 100},
      {"$type": "DebugLog", "LogType": 2}])"), "fine.json"))
      << "the last value and a value after a gap load";
}

// The same kinds of fault that stop a template from loading do not stop a chart made in code: each
// is logged and passed over.
TEST_F(StepFlowchartLoaderTest, FlowchartWithBadDataBuiltInCodeRunsWhatItCan) {
  auto* flowchart = eng::GameObject::Create("Chart")->AddComponent<StepFlowchart>();
  auto op = Op("A", 1);
  auto probe = std::make_shared<BindingProbe>();
  probe->Name = "P";
  probe->Count.ParameterName = "Speed";  // a Float parameter bound as an integer; not wired
  StepParameter speed;
  speed.Type = Type::Float;
  speed.Name = "Speed";
  speed.FloatValue = 2.5f;
  // The null operation keeps its place, so the step counts 3 operations and the probe is number 2.
  // Wire 1 leads past the end and wire 2 to the empty place; wire 0 is sound and lets A run.
  StepFlowchartBuilder(*flowchart)
      .Parameter(speed)
      .Step("Only")
      .Operation(op)
      .Operation(nullptr)
      .Operation(probe)
      .Wire(-1, 0)
      .Wire(0, 5)
      .Wire(-1, 1);
  eng::ConsoleCapture capture;
  flowchart->Begin();
  engine.RunFrames(3, 0.02);
  EXPECT_TRUE(flowchart->IsCompleted()) << "the faults are skipped, the rest runs";
  EXPECT_TRUE(op->IsCompleted());
  // The result is 0 and not 2, so the Float 2.5 is not converted.
  EXPECT_EQ(probe->Count.GetValue(), 0) << "the mistyped binding reads unbound";
  EXPECT_TRUE(capture.Contains("StepFlowchart Chart: step 0 \"Only\": operation 1 is empty; skipped when it runs"));
  EXPECT_TRUE(capture.Contains("StepFlowchart Chart: step 0 \"Only\": wire 1 leads to operation 5, outside its 3 "
                               "operations; skipped when it runs"));
  EXPECT_TRUE(capture.Contains("binding Count wants Integer, but parameter \"Speed\" is Float"));
}

}  // namespace
}  // namespace Kel::test
