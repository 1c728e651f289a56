#pragma once
#include <memory>

namespace Kel {

class StepFlowchart;

// How steps and operations point back at the flowchart that owns them: weakly, since a
// strong reference would keep the pair alive for ever, and reading null once it is
// destroyed, like eng::Ref.
std::weak_ptr<StepFlowchart> MakeFlowchartBackRef(StepFlowchart* flowchart);
StepFlowchart* ResolveFlowchartBackRef(const std::weak_ptr<StepFlowchart>& ref);

}  // namespace Kel
