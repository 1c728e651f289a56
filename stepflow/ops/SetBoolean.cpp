/*
 * Copies one flowchart-bound boolean into another in a single pass.
 */
#include "stepflow/ops/SetBoolean.h"

namespace Kel {

ENG_REGISTER(SetBoolean) {
  b.Field("Parameter", &SetBoolean::Parameter)
      .Field("Reference", &SetBoolean::Reference)
      .Field("IsReverse", &SetBoolean::IsReverse);
}

void SetBoolean::OnInit() {
  Parameter.Bind(Flowchart());
  Reference.Bind(Flowchart());
}

void SetBoolean::OnBegin() {
  // Read before the write, so with both bound to one variable IsReverse toggles it.
  const bool value = Reference.GetValue();
  Parameter.SetValue(IsReverse ? !value : value);
  End(false);
}

}  // namespace Kel
