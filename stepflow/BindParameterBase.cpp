/*
 * Links a binding to its flowchart record once, so later reads go through the stored pointer
 * without a lookup by name.
 */
#include "stepflow/BindParameterBase.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(BindParameterBase) {
  b.Field("ParameterName", &BindParameterBase::ParameterName).Field("IsCustomize", &BindParameterBase::IsCustomize);
}

void BindParameterBase::Bind(StepFlowchart* flowchart) {
  if (IsCustomize) {
    // Drops a record left from an earlier Bind, since the operation's own value is used now.
    parameter_ = nullptr;
    return;
  }
  if (!NamesParameter() || !flowchart) return;
  parameter_ = flowchart->GetParameter(ParameterName, ParameterType());
}

}  // namespace Kel
