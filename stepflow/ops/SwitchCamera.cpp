/*
 * Starts a blend on the main camera's brain and waits for it to finish. OnBegin sets up the blend
 * and records its start and expected length, and OnUpdate polls the brain. If the brain or camera
 * is missing, _brain is left empty, so OnUpdate does nothing.
 */
#include "stepflow/ops/SwitchCamera.h"

#include "engine/console/Console.h"
#include "stepflow/ops/CameraSwitching.h"

namespace Kel {

ENG_REGISTER(SwitchCamera) {
  b.Field("switchCamera", &SwitchCamera::switchCamera)
      .Field("switchPriority", &SwitchCamera::switchPriority)
      .Field("switchStyle", &SwitchCamera::switchStyle)
      .Field("switchTime", &SwitchCamera::switchTime);
}

void SwitchCamera::OnBegin() {
  pkg::vcam::CameraBrain* brain = ops::MainBrain();
  _brain = eng::Ref<pkg::vcam::CameraBrain>(brain);
  pkg::vcam::VirtualCamera* camera = switchCamera.get();
  if (!brain || !camera) {
    eng::Console::Error(brain ? "SwitchCamera: switchCamera is null!!!" : "SwitchCamera: no brain on the main camera!!!");
    _brain.Reset();
    return;
  }
  // Set before the priority changes, so the blend they trigger uses this style and time.
  brain->SetDefaultBlend({switchStyle, switchTime});
  camera->SetPriority(switchPriority);
  camera->MoveToTopOfPrioritySubqueue();
  _beginTime = ops::BrainNow(*brain);
  _duration = ops::SwitchDuration(*brain, switchStyle, switchTime, *camera);
}

void SwitchCamera::OnUpdate() {
  pkg::vcam::CameraBrain* brain = _brain.get();
  if (!brain) return;
  // The time check covers passes before the blend has begun, when a camera is live and nothing is
  // blending yet.
  if (brain->ActiveVirtualCamera() && !brain->IsBlending() && ops::BrainNow(*brain) - _beginTime >= _duration)
    End(false);
}

}  // namespace Kel
