#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/UIEvent.h"

namespace Kel {

// A tap on a particle: the tapped point at the particle's depth and the direction from the
// camera to it (world).
using FingerTagEvent = eng::UIEvent<const eng::Vector3&, const eng::Vector3&>;

}  // namespace Kel
