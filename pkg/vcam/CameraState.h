#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "pkg/vcam/LensSettings.h"

namespace pkg::vcam {

// Where a camera is, which way it looks and its lens.
struct CameraState {
  eng::Vector3 position;
  eng::Quaternion rotation;
  LensSettings lens;

  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState out;
    out.position = eng::Vector3::LerpUnclamped(a.position, b.position, t);
    out.rotation = eng::Quaternion::Slerp(a.rotation, b.rotation, t);
    out.lens = LensSettings::Lerp(a.lens, b.lens, t);
    return out;
  }
};

}  // namespace pkg::vcam
