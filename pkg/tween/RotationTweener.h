#pragma once
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "pkg/tween/Tween.h"

namespace pkg::tween {

// A tween of a rotation toward Euler angles, turning as its RotateMode says, or toward a
// rotation by the shortest way.
class RotationTweener : public Tween {
 public:
  using Getter = std::function<eng::Quaternion()>;
  using Setter = std::function<void(const eng::Quaternion&)>;

  RotationTweener(Getter getter, Setter setter, const eng::Vector3& endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
  RotationTweener(Getter getter, Setter setter, const eng::Quaternion& end, float duration);

  RotateMode mode() const { return mode_; }

 protected:
  void Initialize() override;
  void Render(int loop, float contentTime, int fromLoop, float fromTime) override;

 private:
  Getter getter_;
  Setter setter_;
  RotateMode mode_;
  bool byQuaternion_;
  eng::Vector3 endEuler_;
  eng::Quaternion endSetting_;
  eng::Quaternion startRotation_, endRotation_;
  eng::Vector3 startEuler_, targetEuler_;
};

}  // namespace pkg::tween
