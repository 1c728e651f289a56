#pragma once
#include "engine/math/Vector3.h"
#include "ui/widgets/drag/EAxis.h"

namespace Kel {

// One component of a position chosen by an axis setting; kNone reads as 0.
inline float AxisValue(const eng::Vector3& v, EAxis axis) {
  switch (axis) {
    case EAxis::kX: return v.x;
    case EAxis::kY: return v.y;
    case EAxis::kZ: return v.z;
    case EAxis::kNone: break;
  }
  return 0;
}

// Sets that component; false (nothing changed) for kNone.
inline bool SetAxisValue(eng::Vector3& v, EAxis axis, float value) {
  switch (axis) {
    case EAxis::kX: v.x = value; return true;
    case EAxis::kY: v.y = value; return true;
    case EAxis::kZ: v.z = value; return true;
    case EAxis::kNone: break;
  }
  return false;
}

}  // namespace Kel
