#pragma once
#include <memory>
#include <string>

#include "stepflow/EWiredOption.h"
#include "stepflow/StepParameter.h"

namespace Kel {

class StepFlowchart;
class StepOperation;

// Fills a flowchart in code, as a template would:
//   StepFlowchartBuilder(chart).Parameter(p).Step("Pick").Operation(op).Wire(-1, 0);
// Operations and wires go to the step added last.
class StepFlowchartBuilder {
 public:
  explicit StepFlowchartBuilder(StepFlowchart& flowchart) : flowchart_(flowchart) {}

  StepFlowchartBuilder& Parameter(StepParameter parameter);
  StepFlowchartBuilder& Step(std::string name, std::string description = "Step Description");
  StepFlowchartBuilder& Operation(std::shared_ptr<StepOperation> operation);
  StepFlowchartBuilder& Wire(int left, int right, EWiredOption option = EWiredOption::kNormal);

 private:
  StepFlowchart& flowchart_;
};

}  // namespace Kel
