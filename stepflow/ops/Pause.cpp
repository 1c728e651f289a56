/*
 * OnBegin raises the flowchart's pause flag and OnUpdate polls it, ending once it reads false.
 */
#include "stepflow/ops/Pause.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(Pause) {}

void Pause::OnBegin() {
  if (StepFlowchart* f = Flowchart()) f->SetPause(true);
}

void Pause::OnUpdate() {
  StepFlowchart* f = Flowchart();
  if (f && !f->Pause()) End(false);
}

}  // namespace Kel
