#include "engine/console/Console.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "stepflow/StepFlowchartLoader.h"
#include "stepflow/ops/DOLocalMove.h"
#include "stepflow/ops/IfBoolean.h"
#include "stepflow/ops/SetActive.h"
#include "stepflow/ops/WaitSeconds.h"
#include "tests/stepflow/ops/OpsFixture.h"

namespace Kel::testing {
namespace {

// Built-in operations as a template stores them: bindings to parameters and to objects,
// enums by number, and wires by index.
const char* kChain = R"({
  "name": "Chain",
  "components": [{
    "$type": "StepFlowchart",
    "Parameters": [{"Type": 3, "Name": "Open", "BooleanValue": true},
                   {"Type": 7, "Name": "Lid", "GameObjectValue": {"$ref": "Lid"}}],
    "Contents": [{"Name": "Open the lid", "Operations": [
        {"$type": "IfBoolean", "Name": "open?", "Parameter": {"ParameterName": "Open"}},
        {"$type": "DOLocalMove", "Name": "slide", "Target": {"ParameterName": "Lid"},
         "MoveValue": {"x": 0, "y": 2, "z": 0}, "EaseType": 1, "Duration": 0.1},
        {"$type": "WaitSeconds", "Name": "rest", "WaitTime": 0.05},
        {"$type": "SetActive", "Name": "hide", "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Lid"}},
         "IsActive": false}],
      "Wireds": [{"Left": -1, "Right": 0}, {"Option": 1, "Left": 0, "Right": 1}, {"Left": 1, "Right": 2},
                 {"Left": 2, "Right": 3}]}]
  }],
  "children": [{"name": "Lid"}]
})";

class OperationTemplateTest : public OpsFixture {};

TEST_F(OperationTemplateTest, LoadsRunsAndSavesTheSame) {
  eng::ConsoleCapture capture;
  auto tpl = StepFlowchartLoader::Load(kChain, "chain.json");
  ASSERT_TRUE(tpl) << (capture.lines().empty() ? "" : capture.lines().back().text);
  const std::string saved = eng::TemplateLoader::Save(*tpl);
  auto again = StepFlowchartLoader::Load(saved, "saved.json");
  ASSERT_TRUE(again);
  EXPECT_EQ(eng::TemplateLoader::Save(*again), saved);

  eng::GameObject* chain = eng::GameObject::Instantiate(tpl.get());
  auto* flow = chain->GetComponent<StepFlowchart>();
  ASSERT_NE(flow, nullptr);
  eng::Transform* lid = chain->transform()->Find("Lid");
  ASSERT_NE(lid, nullptr);
  flow->Begin();
  Frames(5);
  EXPECT_NEAR(lid->localPosition().y, 2, 1e-4f);
  Frames(5);
  EXPECT_FALSE(lid->gameObject()->activeSelf());
  EXPECT_TRUE(flow->IsCompleted());
}

}  // namespace
}  // namespace Kel::testing
