#pragma once
#include "engine/object/Ref.h"
#include "stepflow/drag/PanelDragger.h"

namespace Kel {

// Part of a sphere of radius round this object, centred on local up: up to xAngle degrees
// wide toward x and zAngle toward z. Local positions are (radius x tilt toward +x, 0,
// radius x tilt toward +z); tilts toward x stop at 89.1 degrees. The target stands on the
// sphere with its up axis pointing away from the centre.
class SphereDragger : public PanelDragger {
  ENG_TYPE(SphereDragger, PanelDragger)

 public:
  static constexpr float kMaxTilt = 1.5550884f;  // radians, 89.1 degrees

  float radius = 0.5f;
  float xAngle = 180.0f;
  float zAngle = 180.0f;
  eng::Ref<eng::Transform> point;  // auxiliary: carries the surface rotation

  eng::Vector3 RandomLocalPositionInArea() override;
  eng::Vector3 ConvertTargetPositionToLocalPosition() override;
  eng::Vector3 ClosestPointInAreaByLocalPosition(const eng::Vector3& local) override;
  eng::Vector3 ConvertLocalPositionToTargetPosition(const eng::Vector3& local) override;
  eng::Quaternion ConvertLocalPositionToTargetRotation(const eng::Vector3& local) override;
  void Awake() override;

  // The local point (dragger space) of a local position.
  eng::Vector3 SurfacePoint(const eng::Vector3& local) const;

  static void DescribeFields(eng::TypeBuilder<SphereDragger>& b);
};

}  // namespace Kel
