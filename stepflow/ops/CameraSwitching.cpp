/*
 * Helpers for camera switches that find the main camera's brain, work out how long a blend lasts
 * and read the brain's clock.
 */
#include "stepflow/ops/CameraSwitching.h"

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"

namespace Kel::ops {

pkg::vcam::CameraBrain* MainBrain() {
  eng::Camera* camera = eng::Camera::main();
  return camera ? camera->GetComponent<pkg::vcam::CameraBrain>() : nullptr;
}

// The live camera counts as the blend's origin, so the duration has to be asked for before `to`
// becomes live. A custom style with no live camera falls through to `time`.
float SwitchDuration(pkg::vcam::CameraBrain& brain, pkg::vcam::BlendDefinition::Style style, float time,
                     const pkg::vcam::VirtualCamera& to) {
  using Style = pkg::vcam::BlendDefinition::Style;
  if (style == Style::Cut) return 0;
  if (style == Style::Custom)
    if (pkg::vcam::VirtualCamera* live = brain.ActiveVirtualCamera())
      return brain.customBlends().GetBlendForVirtualCameras(live->Name(), to.Name(), brain.defaultBlend()).time;
  return time;
}

float BrainNow(const pkg::vcam::CameraBrain& brain) {
  return brain.ignoreTimeScale() ? eng::Time::unscaledTime() : eng::Time::time();
}

}  // namespace Kel::ops
