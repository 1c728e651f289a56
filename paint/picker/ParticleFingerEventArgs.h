#pragma once
#include "engine/math/Vector3.h"

namespace Kel {

// A finger's hold on a particle: which finger, which particle (solver index) and where the
// finger points at the particle's depth (world).
struct ParticleFingerEventArgs {
  int fingerId = 0;
  int particleIndex = -1;
  eng::Vector3 worldPosition;
};

}  // namespace Kel
