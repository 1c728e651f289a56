/*
 * Checks how a flowchart stores, finds and hands out its named parameters, and how operations
 * reach them through bindings. Each test adds parameters to an empty chart with the builder, then
 * uses the typed getters and setters or a probe operation whose bindings are resolved when the
 * chart begins. A console capture counts the logged lines, because a failed lookup must report
 * itself once and a successful one not at all.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/TemplateLoader.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"
#include "tests/stepflow/FlowTestOperations.h"

namespace Kel::test {
namespace {

using Type = StepParameter::ParameterType;

// Sets only the type and the name; the value fields keep their defaults.
StepParameter Param(Type type, std::string name) {
  StepParameter p;
  p.Type = type;
  p.Name = std::move(name);
  return p;
}

StepParameter IntParam(std::string name, int value) {
  StepParameter p = Param(Type::Integer, std::move(name));
  p.IntegerValue = value;
  return p;
}

StepParameter FloatParam(std::string name, float value) {
  StepParameter p = Param(Type::Float, std::move(name));
  p.FloatValue = value;
  return p;
}

// Counts the lines that contain the text anywhere, so a search can leave out the parameter's name.
// A line counts once however often it holds the text.
int Lines(const eng::ConsoleCapture& capture, const std::string& text) {
  int n = 0;
  for (const auto& line : capture.lines()) n += line.text.find(text) != std::string::npos;
  return n;
}

// Starts each test with a chart that has no steps or parameters. The scene's object holds the
// chart, so the pointer is not to be deleted.
class StepParameterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    FlowTrace().clear();
    flowchart = eng::GameObject::Create("Chart")->AddComponent<StepFlowchart>();
  }
  eng::Engine engine;
  StepFlowchart* flowchart = nullptr;
};

TEST_F(StepParameterTest, MissingOrMistypedNameAnswersTheDefaultAndLogsOnce) {
  // "Speed" exists only as a Float, so every other typed access misses it.
  StepFlowchartBuilder(*flowchart).Parameter(FloatParam("Speed", 3.5f));
  // One getter and a check that it answered its default value.
  struct Miss {
    const char* getter;
    std::function<bool(StepFlowchart&)> readsDefault;
  };
  // Lookup needs both name and type to match. "speed" misses although "Speed" is a Float, because
  // letter case counts, and the last row shows that a lookup by name alone reports a miss too.
  const std::vector<Miss> misses = {
      {"String", [](StepFlowchart& f) { return f.GetStringParameter("Speed").empty(); }},
      {"Integer", [](StepFlowchart& f) { return f.GetIntegerParameter("Speed") == 0; }},
      {"Float of another name", [](StepFlowchart& f) { return f.GetFloatParameter("speed") == 0.0f; }},
      {"Boolean", [](StepFlowchart& f) { return !f.GetBooleanParameter("Speed"); }},
      {"Vector2", [](StepFlowchart& f) { return f.GetVector2Parameter("Speed").Equals(eng::Vector2()); }},
      {"Vector3", [](StepFlowchart& f) { return f.GetVector3Parameter("Speed").Equals(eng::Vector3()); }},
      {"Color is opaque white", [](StepFlowchart& f) { return f.GetColorParameter("Speed").Equals(eng::Color::white()); }},
      {"GameObject", [](StepFlowchart& f) { return f.GetGameObjectParameter("Speed") == nullptr; }},
      {"Texture", [](StepFlowchart& f) { return f.GetTextureParameter("Speed") == nullptr; }},
      {"AudioClip", [](StepFlowchart& f) { return f.GetAudioClipParameter("Speed") == nullptr; }},
      {"Material", [](StepFlowchart& f) { return f.GetMaterialParameter("Speed") == nullptr; }},
      {"GetParameter by name", [](StepFlowchart& f) { return f.GetParameter("Nope") == nullptr; }},
  };
  for (const Miss& miss : misses) {
    SCOPED_TRACE(miss.getter);
    // A fresh capture for each getter, so the count of one line belongs to that getter alone.
    eng::ConsoleCapture capture;
    EXPECT_TRUE(miss.readsDefault(*flowchart));
    EXPECT_EQ(capture.lines().size(), 1u);
    // Together with the check above, this proves that the only line logged is the one about the
    // missing parameter. The name is left out because it differs between rows.
    EXPECT_EQ(Lines(capture, "未获取到参数["), 1);
  }
  eng::ConsoleCapture capture;
  flowchart->SetIntegerParameter("Speed", 7);
  flowchart->SetColorParameter("Speed", eng::Color::red());
  // Two setters missed, so there are two lines: a miss is reported for each call and not once per
  // name.
  EXPECT_EQ(Lines(capture, "未获取到参数[Speed]！"), 2);
  EXPECT_FLOAT_EQ(flowchart->Parameters[0].FloatValue, 3.5f) << "a mistyped setter writes nothing";
  // The 7 must not land in the integer field of the Float parameter either.
  EXPECT_EQ(flowchart->Parameters[0].IntegerValue, 0);
}

TEST_F(StepParameterTest, AudioClipParametersHoldClipsOnly) {
  StepParameter sound;
  sound.Type = StepParameter::ParameterType::AudioClip;
  sound.Name = "Pop";
  StepFlowchartBuilder(*flowchart).Parameter(sound);
  auto clip = eng::AudioClip::Create("pop", 100, 1, 8000);
  // The chart is given a plain pointer, and clip keeps the object alive for the comparison.
  flowchart->SetAudioClipParameter("Pop", clip.get());
  EXPECT_EQ(flowchart->GetAudioClipParameter("Pop"), clip.get());

  eng::ConsoleCapture capture;
  // The reference names a child that does exist, so the load fails over the kind of object and not
  // over a name that cannot be found.
  EXPECT_EQ(eng::TemplateLoader::Load(R"({"name": "Holder", "components": [{"$type": "StepFlowchart",
      "Parameters": [{"Type": 9, "Name": "Pop", "AudioClipValue": {"$ref": "Cup"}}]}],
      "children": [{"name": "Cup"}]})", "clip.json"), nullptr);
  EXPECT_TRUE(capture.Contains("StepParameter.AudioClipValue: \"Cup\" has no AudioClip"))
      << "another kind of object is refused";
}

TEST_F(StepParameterTest, LookupTakesTheFirstMatchOfNameAndType) {
  // The indexes matter below: 0 is the integer X, 1 the Float X, 2 the second integer X and 3 the
  // integer x.
  StepFlowchartBuilder(*flowchart)
      .Parameter(IntParam("X", 1))
      .Parameter(FloatParam("X", 2.5f))
      .Parameter(IntParam("X", 9))
      .Parameter(IntParam("x", 4));
  eng::ConsoleCapture capture;
  EXPECT_EQ(flowchart->GetIntegerParameter("X"), 1);
  EXPECT_FLOAT_EQ(flowchart->GetFloatParameter("X"), 2.5f);
  EXPECT_EQ(flowchart->GetParameter("X"), &flowchart->Parameters[0]);
  // Given a type, the lookup passes over index 0, which has the right name but is an integer.
  EXPECT_EQ(flowchart->GetParameter("X", Type::Float), &flowchart->Parameters[1]);
  EXPECT_EQ(flowchart->GetIntegerParameter("x"), 4) << "names differ by letter case";

  flowchart->SetIntegerParameter("X", 5);
  EXPECT_EQ(flowchart->Parameters[0].IntegerValue, 5);
  EXPECT_EQ(flowchart->Parameters[2].IntegerValue, 9) << "a later duplicate is never reached";

  std::vector<StepParameter*> ints = flowchart->GetParameters(Type::Integer);
  ASSERT_EQ(ints.size(), 3u);
  // The list keeps the chart's order and includes duplicates: indexes 0, 2 and 3, so its second
  // element is index 2.
  EXPECT_EQ(ints[1], &flowchart->Parameters[2]);
  EXPECT_TRUE(flowchart->IsExistParameter("X", Type::Float));
  EXPECT_FALSE(flowchart->IsExistParameter("X", Type::Boolean));
  // An existence check on an absent name must stay silent, unlike GetParameter, which reports it.
  EXPECT_FALSE(flowchart->IsExistParameter("Nope"));
  EXPECT_TRUE(capture.lines().empty()) << "found lookups and existence checks log nothing";
}

TEST_F(StepParameterTest, TypedAccessorsWriteAndReadTheirOwnField) {
  StepFlowchartBuilder(*flowchart)
      .Parameter(Param(Type::String, "S"))
      .Parameter(Param(Type::Boolean, "B"))
      .Parameter(Param(Type::Vector3, "V"))
      .Parameter(Param(Type::Color, "C"))
      .Parameter(Param(Type::GameObject, "G"))
      .Parameter(Param(Type::Texture, "T"))
      .Parameter(Param(Type::Material, "M"));
  eng::GameObject* cup = eng::GameObject::Create("Cup");
  // The locals keep the texture and the material alive until the getters have been compared.
  auto texture = std::make_shared<eng::Texture2D>(4, 4);
  auto material = std::make_shared<eng::Material>();
  flowchart->SetStringParameter("S", "泡泡");
  flowchart->SetBooleanParameter("B", true);
  flowchart->SetVector3Parameter("V", eng::Vector3(1, 2, 3));
  flowchart->SetColorParameter("C", eng::Color::red());
  flowchart->SetGameObjectParameter("G", cup);
  flowchart->SetTextureParameter("T", texture.get());
  flowchart->SetMaterialParameter("M", material.get());
  // Text outside ASCII must come back unchanged.
  EXPECT_EQ(flowchart->GetStringParameter("S"), "泡泡");
  EXPECT_TRUE(flowchart->GetBooleanParameter("B"));
  EXPECT_TRUE(flowchart->GetVector3Parameter("V").Equals(eng::Vector3(1, 2, 3)));
  EXPECT_TRUE(flowchart->GetColorParameter("C").Equals(eng::Color::red()));
  EXPECT_EQ(flowchart->GetGameObjectParameter("G"), cup);
  EXPECT_EQ(flowchart->GetTextureParameter("T"), texture.get());
  EXPECT_EQ(flowchart->GetMaterialParameter("M"), material.get());
  // Index 2 is the Vector3 parameter V.
  EXPECT_TRUE(flowchart->Parameters[2].StringValue.empty()) << "only the field of the type is written";

  // Destroyed at once, because the test runs no frame before it reads the parameter again.
  eng::Object::DestroyImmediate(cup);
  EXPECT_EQ(flowchart->GetGameObjectParameter("G"), nullptr) << "a destroyed object reads as none";
}

TEST_F(StepParameterTest, BindingsReadAndWriteTheirParameterOrTheirOwnValue) {
  // Each binding is in a different state. Count and Target have a matching parameter, Speed has
  // one but is customised, and Flag names one that does not exist.
  auto probe = std::make_shared<BindingProbe>();
  probe->Count.ParameterName = "Count";
  probe->Speed.ParameterName = "Speed";
  probe->Speed.IsCustomize = true;
  probe->Speed.CustomValue = 1.5f;
  probe->Flag.ParameterName = "Missing";
  probe->Offset.ParameterName = "";
  probe->Target.ParameterName = "Cup";
  // Text stays "<None>": unbound.
  eng::GameObject* cup = eng::GameObject::Create("Cup");
  StepParameter cupParam = Param(Type::GameObject, "Cup");
  cupParam.GameObjectValue = cup;
  StepFlowchartBuilder(*flowchart)
      .Parameter(IntParam("Count", 3))
      .Parameter(FloatParam("Speed", 9.0f))
      .Parameter(cupParam)
      .Step("Only")
      .Operation(probe)
      .Wire(-1, 0);

  eng::ConsoleCapture capture;
  // Beginning the chart initialises the probe, which connects its bindings to the parameters, so
  // the reads below depend on this call.
  flowchart->Begin();
  EXPECT_EQ(Lines(capture, "未获取到参数[Missing]！"), 1) << "a binding to a missing name logs at start-up";
  // Only Flag's missing name is reported; Text, which was never given a name, is not a fault.
  EXPECT_EQ(capture.lines().size(), 1u);

  EXPECT_EQ(probe->Count.GetValue(), 3);
  probe->Count.SetValue(8);
  // The write goes through to the chart's parameter, from 3 to 8, and is not kept in the binding.
  EXPECT_EQ(flowchart->GetIntegerParameter("Count"), 8);

  EXPECT_FLOAT_EQ(probe->Speed.GetValue(), 1.5f) << "a customised binding ignores its parameter";
  probe->Speed.SetValue(2.0f);
  EXPECT_FLOAT_EQ(probe->Speed.CustomValue, 2.0f);
  // With the binding customised, 2.0 goes to its own value and the parameter keeps 9.0.
  EXPECT_FLOAT_EQ(flowchart->GetFloatParameter("Speed"), 9.0f);

  EXPECT_FALSE(probe->Flag.GetValue());
  probe->Flag.SetValue(true);
  EXPECT_FALSE(probe->Flag.GetValue()) << "writes to a missing parameter are dropped";
  EXPECT_EQ(probe->Text.GetValue(), "");
  EXPECT_TRUE(probe->Offset.GetValue().Equals(eng::Vector3()));
  EXPECT_EQ(probe->Target.GetValue().get(), cup);
  EXPECT_EQ(capture.lines().size(), 1u) << "bound and unbound reads log nothing more";
}

TEST_F(StepParameterTest, RewindingKeepsParameterValuesAndInitialisesOnce) {
  auto writer = std::make_shared<FlowTestOperation>();
  writer->Name = "W";
  StepFlowchartBuilder(*flowchart).Parameter(IntParam("Count", 1)).Step("Only").Operation(writer).Wire(-1, 0);
  flowchart->Begin();
  // Changed after the start, so that a restart which restored the initial value would show 1
  // instead of 5.
  flowchart->SetIntegerParameter("Count", 5);
  flowchart->Back(1);
  engine.RunFrame(0.02);
  EXPECT_EQ(flowchart->GetIntegerParameter("Count"), 5);
  EXPECT_EQ(writer->inits, 1);
  // Begin gives the first begin and update, Back(1) the end, reset, begin and update, and the
  // frame the last update. No "|" appears because this test runs the frame directly.
  EXPECT_EQ(JoinedTrace(), "W.begin W.update W.end W.reset W.begin W.update W.update");
}

}  // namespace
}  // namespace Kel::test
