#pragma once
#include "engine/ui/UIEvent.h"
#include "paint/picker/ParticleFingerEventArgs.h"

namespace Kel {

using FingerParticleEvent = eng::UIEvent<const ParticleFingerEventArgs&>;

}  // namespace Kel
