/*
 * Hands the bound bool to Conclude on each update, so a looping check sees changes made while it
 * waits.
 */
#include "stepflow/ops/IfBoolean.h"

#include "stepflow/ops/ConditionResult.h"

namespace Kel {

ENG_REGISTER(IfBoolean) {
  b.Field("Parameter", &IfBoolean::Parameter).Field("IsReverse", &IfBoolean::IsReverse).Field("IsLoop", &IfBoolean::IsLoop);
}

void IfBoolean::OnInit() { Parameter.Bind(Flowchart()); }

void IfBoolean::OnUpdate() { ops::Conclude(*this, Parameter.GetValue(), IsReverse, IsLoop); }

}  // namespace Kel
