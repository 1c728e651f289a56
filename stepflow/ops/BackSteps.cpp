/*
 * Passes BackCount to the flowchart's Back, and does nothing without a flowchart.
 */
#include "stepflow/ops/BackSteps.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(BackSteps) { b.Field("BackCount", &BackSteps::BackCount); }

void BackSteps::OnBegin() {
  if (StepFlowchart* f = Flowchart()) f->Back(BackCount);
}

}  // namespace Kel
