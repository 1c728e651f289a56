/*
 * Reparents the target and then overrides chosen local values, in one pass; without a target it
 * only ends.
 */
#include "stepflow/ops/SetParent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(SetParent) {
  b.Field("Parent", &SetParent::Parent)
      .Field("Target", &SetParent::Target)
      .Field("IsFixPosition", &SetParent::IsFixPosition)
      .Field("FixedPosition", &SetParent::FixedPosition)
      .Field("IsFixRotate", &SetParent::IsFixRotate)
      .Field("FixedRotate", &SetParent::FixedRotate)
      .Field("IsFixScale", &SetParent::IsFixScale)
      .Field("FixedScale", &SetParent::FixedScale);
}

void SetParent::OnInit() {
  Parent.Bind(Flowchart());
  Target.Bind(Flowchart());
}

void SetParent::OnBegin() {
  if (eng::GameObject* target = Target.GetValue().get()) {
    eng::GameObject* parent = Parent.GetValue().get();
    eng::Transform* t = target->transform();
    // Keeping the world placement recomputes the local values, so the fixed ones must be applied
    // afterwards. Under an unrotated, unscaled parent at x = 10, a target at world x = 12 gets
    // local x = 2, and a FixedPosition of zero then moves it to 10.
    t->SetParent(parent ? parent->transform() : nullptr, true);
    if (IsFixPosition) t->SetLocalPosition(FixedPosition);
    if (IsFixRotate) t->SetLocalEulerAngles(FixedRotate);
    if (IsFixScale) t->SetLocalScale(FixedScale);
  }
  End(false);
}

}  // namespace Kel
