#pragma once

namespace eng {

// One key of an AnimationCurve: a value at a time and the slopes (value per time unit) with which
// the curve arrives at it (inTangent) and leaves it (outTangent). An infinite outTangent, or an
// infinite inTangent on the next key, makes the segment a step that holds this key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace eng
