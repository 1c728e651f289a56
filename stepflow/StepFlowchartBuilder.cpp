/*
 * Appends parameters, steps, operations and wires to the flowchart it refers to, each call
 * returning the builder so calls can be chained; nothing is checked here.
 */
#include "stepflow/StepFlowchartBuilder.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

StepFlowchartBuilder& StepFlowchartBuilder::Parameter(StepParameter parameter) {
  flowchart_.Parameters.push_back(std::move(parameter));
  return *this;
}

StepFlowchartBuilder& StepFlowchartBuilder::Step(std::string name, std::string description) {
  Kel::StepContent& step = flowchart_.Contents.emplace_back();
  step.Name = std::move(name);
  step.Description = std::move(description);
  return *this;
}

StepFlowchartBuilder& StepFlowchartBuilder::Operation(std::shared_ptr<StepOperation> operation) {
  // Creates a step first if none exists, since back() needs a non-empty list.
  if (flowchart_.Contents.empty()) Step("Step Name");
  flowchart_.Contents.back().Operations.push_back(std::move(operation));
  return *this;
}

StepFlowchartBuilder& StepFlowchartBuilder::Wire(int left, int right, EWiredOption option) {
  if (flowchart_.Contents.empty()) Step("Step Name");
  // StepWired's order is option, left, right, unlike this method's arguments.
  flowchart_.Contents.back().Wireds.push_back(StepWired{option, left, right});
  return *this;
}

}  // namespace Kel
