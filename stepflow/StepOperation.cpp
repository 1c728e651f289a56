/*
 * Guards an operation's life cycle: each public call checks the flags, then runs the matching
 * hook, so repeated calls do nothing.
 */
#include "stepflow/StepOperation.h"

#include "stepflow/FlowchartBackRef.h"
#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(StepOperation) { b.Field("Name", &StepOperation::Name); }

StepFlowchart* StepOperation::Flowchart() const { return ResolveFlowchartBackRef(flowchart_); }

void StepOperation::End(bool broken) {
  if (!isBegan_ || isCompleted_) return;
  isBroken_ = broken;
  // Set before OnEnd, so an End called from inside that hook returns at the guard.
  isCompleted_ = true;
  OnEnd();
}

void StepOperation::Init(StepFlowchart* flowchart) {
  flowchart_ = MakeFlowchartBackRef(flowchart);
  OnInit();
}

void StepOperation::Begin() {
  if (isBegan_) return;
  isBegan_ = true;
  OnBegin();
}

void StepOperation::Update() {
  if (isBegan_ && !isCompleted_) OnUpdate();
}

void StepOperation::Skip() {
  if (!isCompleted_) OnSkip();
}

void StepOperation::Reset() {
  if (!isBegan_) return;
  // Runs before the flags are cleared, so the hook still sees how the operation ended.
  OnReset();
  isBegan_ = false;
  isBroken_ = false;
  isCompleted_ = false;
}

}  // namespace Kel
