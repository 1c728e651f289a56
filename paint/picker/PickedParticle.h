#pragma once
#include "engine/math/Vector3.h"

namespace Kel {

// What one finger holds: its screen position at the last event (z 0), the particle it
// picked (-1: none) and that particle's depth in front of the camera.
struct PickedParticle {
  eng::Vector3 lastPos;
  int pickedParticleIndex = -1;
  float particleDepth = 0;
};

}  // namespace Kel
