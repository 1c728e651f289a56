/*
 * Sets a virtual camera's follow offset and then its follow transform in one pass. Without a
 * camera it logs an error and does not call End.
 */
#include "stepflow/ops/SetFollowTarget.h"

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(SetFollowTarget) {
  b.Field("Camera", &SetFollowTarget::Camera)
      .Field("Target", &SetFollowTarget::Target)
      .Field("IsFixOffset", &SetFollowTarget::IsFixOffset)
      .Field("FixedOffset", &SetFollowTarget::FixedOffset);
}

void SetFollowTarget::OnInit() { Target.Bind(Flowchart()); }

void SetFollowTarget::OnBegin() {
  pkg::vcam::VirtualCamera* camera = Camera.get();
  if (!camera) {
    eng::Console::Error("SetFollowTarget: Camera is null!!!");
    return;
  }
  eng::GameObject* target = Target.GetValue().get();
  // A fixed offset applies even without a target. Otherwise the present distance is kept: a camera
  // at (0, 5, -10) and a target at (0, 1, 0) give (0, 4, -10). With neither, the offset stays as
  // it was.
  if (IsFixOffset)
    camera->SetFollowOffset(FixedOffset);
  else if (target)
    camera->SetFollowOffset(camera->transform()->position() - target->transform()->position());
  camera->SetFollow(target ? target->transform() : nullptr);
  End(false);
}

}  // namespace Kel
