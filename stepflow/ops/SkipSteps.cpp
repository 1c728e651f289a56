/*
 * Passes SkipCount to the flowchart at begin and makes no End call itself.
 */
#include "stepflow/ops/SkipSteps.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(SkipSteps) { b.Field("SkipCount", &SkipSteps::SkipCount); }

void SkipSteps::OnBegin() {
  if (StepFlowchart* f = Flowchart()) f->Skip(SkipCount);
}

}  // namespace Kel
