/*
 * Carries the lens values of a camera state, mixes two sets of them for a blend, and describes
 * them to the type registry by name.
 */
#pragma once
#include "engine/object/TypeRegistry.h"

namespace pkg::vcam {

// What a virtual camera asks of the real camera's lens.
struct LensSettings {
  float fieldOfView = 60.0f;  // vertical, degrees
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // CameraBrain does not pass this to the Camera; VirtualCamera turns it into part of the state's
  // rotation.
  float dutch = 0.0f;  // roll about the view axis, degrees

  // t is not clamped, so values outside 0..1 extrapolate. From 60 to 40 degrees, t = 0.25 gives
  // 55.
  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
    // Starts from the defaults, so a field left out below would jump to its default during a
    // blend.
    LensSettings out;
    out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    out.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    out.nearClipPlane = a.nearClipPlane + (b.nearClipPlane - a.nearClipPlane) * t;
    out.farClipPlane = a.farClipPlane + (b.farClipPlane - a.farClipPlane) * t;
    out.dutch = a.dutch + (b.dutch - a.dutch) * t;
    return out;
  }
};

}  // namespace pkg::vcam

template <>
struct eng::StructTraits<pkg::vcam::LensSettings> {
  static constexpr const char* kTypeName = "LensSettings";
  static void Describe(eng::TypeBuilder<pkg::vcam::LensSettings>& b) {
    b.Field("fieldOfView", &pkg::vcam::LensSettings::fieldOfView)
        .Field("orthographicSize", &pkg::vcam::LensSettings::orthographicSize)
        .Field("nearClipPlane", &pkg::vcam::LensSettings::nearClipPlane)
        .Field("farClipPlane", &pkg::vcam::LensSettings::farClipPlane)
        .Field("dutch", &pkg::vcam::LensSettings::dutch);
  }
};
