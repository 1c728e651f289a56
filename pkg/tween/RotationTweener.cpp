/*
 * Turns a rotation from what the getter gives at the start to an end set as Euler angles or as a
 * quaternion. Initialize fixes both ends once. Render then works from the eased time and loop
 * alone, with nothing added up between frames, and hands the result to the setter.
 */
#include "pkg/tween/RotationTweener.h"

namespace pkg::tween {

using eng::Quaternion;
using eng::Vector3;

RotationTweener::RotationTweener(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), mode_(mode), byQuaternion_(false),
      endEuler_(endEuler) {}

RotationTweener::RotationTweener(Getter getter, Setter setter, const Quaternion& end, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), mode_(RotateMode::Fast),
      byQuaternion_(true), endSetting_(end) {}

void RotationTweener::Initialize() {
  startRotation_ = getter_();
  startEuler_ = startRotation_.eulerAngles();
  if (byQuaternion_) {
    endRotation_ = isRelative() ? endSetting_ * startRotation_ : endSetting_;
    return;
  }
  targetEuler_ = isRelative() ? startEuler_ + endEuler_ : endEuler_;
  endRotation_ = Quaternion::Euler(targetEuler_);
}

void RotationTweener::Render(int loop, float contentTime, int, float) {
  const float e = Eased(duration_ > 0 ? contentTime / duration_ : 1.0f);
  // Yoyo needs no laps: contentTime already runs back on odd loops.
  const float laps = loopType() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
  Quaternion value;
  switch (mode_) {
    case RotateMode::Fast: {
      Quaternion base = startRotation_;
      Quaternion target = endRotation_;
      if (laps > 0) {
        // Each loop turns once more by the whole way from start to end.
        const Quaternion step = endRotation_ * Quaternion::Inverse(startRotation_);
        float angle;
        Vector3 axis;
        step.ToAngleAxis(angle, axis);
        // More than half a turn becomes the shorter turn the other way: 270 becomes -90, so lap 2
        // starts at -180 from the start rotation.
        if (angle > 180) angle -= 360;
        base = Quaternion::AngleAxis(angle * laps, axis) * startRotation_;
        target = step * base;
      }
      value = Quaternion::SlerpUnclamped(base, target, e);
      break;
    }
    case RotateMode::FastBeyond360:
      // Works on the angles themselves, so 0 to 720 makes two full turns.
      value = Quaternion::Euler(startEuler_ + (targetEuler_ - startEuler_) * (e + laps));
      break;
    // Both add modes take endEuler_ as an amount to turn, not as a goal, so isRelative() makes no
    // difference to them.
    case RotateMode::WorldAxisAdd: value = Quaternion::Euler(endEuler_ * (e + laps)) * startRotation_; break;
    case RotateMode::LocalAxisAdd: value = startRotation_ * Quaternion::Euler(endEuler_ * (e + laps)); break;
  }
  setter_(value);
}

}  // namespace pkg::tween
