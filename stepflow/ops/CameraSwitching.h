#pragma once
#include "pkg/vcam/BlendDefinition.h"

namespace pkg::vcam {
class CameraBrain;
class VirtualCamera;
}

namespace Kel::ops {

// The brain on the engine's main camera, or null.
pkg::vcam::CameraBrain* MainBrain();
// How long a switch to `to` takes: none for a cut; for the custom style, the blend the
// brain's table gives from its live camera (with the default as fallback); else `time`.
float SwitchDuration(pkg::vcam::CameraBrain& brain, pkg::vcam::BlendDefinition::Style style, float time,
                     const pkg::vcam::VirtualCamera& to);
// The brain's clock: real time when it ignores the time scale.
float BrainNow(const pkg::vcam::CameraBrain& brain);

}  // namespace Kel::ops
