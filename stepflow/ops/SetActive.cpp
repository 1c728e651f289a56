/*
 * Resolves the flowchart-bound target at begin and passes it on with IsActive; without a target it
 * just ends.
 */
#include "stepflow/ops/SetActive.h"

#include "core/helpers/GameObjectSceneExtention.h"

namespace Kel {

ENG_REGISTER(SetActive) { b.Field("Target", &SetActive::Target).Field("IsActive", &SetActive::IsActive); }

void SetActive::OnInit() { Target.Bind(Flowchart()); }

void SetActive::OnBegin() {
  if (eng::GameObject* target = Target.GetValue().get()) GameObjectExtention::CustomSetActive(target, IsActive);
  End(false);
}

}  // namespace Kel
