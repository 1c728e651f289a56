/*
 * Makes and resolves the weak link from a step or operation to its flowchart.
 */
#include "stepflow/FlowchartBackRef.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

std::weak_ptr<StepFlowchart> MakeFlowchartBackRef(StepFlowchart* flowchart) {
  if (!flowchart) return {};
  // The aliasing constructor shares ownership with shared_from_this but points at the flowchart as
  // a StepFlowchart.
  return std::shared_ptr<StepFlowchart>(flowchart->shared_from_this(), flowchart);
}

StepFlowchart* ResolveFlowchartBackRef(const std::weak_ptr<StepFlowchart>& ref) {
  std::shared_ptr<StepFlowchart> flowchart = ref.lock();
  // Memory can outlast destruction while some shared_ptr holds it, hence the alive test after the
  // lock.
  return flowchart && flowchart->alive() ? flowchart.get() : nullptr;
}

}  // namespace Kel
