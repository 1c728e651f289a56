#pragma once
#include "engine/object/Ref.h"
#include "stepflow/drag/PanelDragger.h"

namespace Kel {

// Part of a cylinder's surface round local forward, `angle` degrees wide (centred on local
// up) and `height` long. Local positions are (arc length from local up toward +x, 0, position
// along forward): the panel unrolls onto the surface. The target stands on the surface with
// its up axis pointing outward.
class CylinderDragger : public PanelDragger {
  ENG_TYPE(CylinderDragger, PanelDragger)

 public:
  float radius = 0.5f;
  float height = 1.0f;
  float angle = 180.0f;
  eng::Ref<eng::Transform> point;  // auxiliary: carries the surface rotation

  eng::Vector3 RandomLocalPositionInArea() override;
  eng::Vector3 ConvertTargetPositionToLocalPosition() override;
  eng::Vector3 ClosestPointInAreaByLocalPosition(const eng::Vector3& local) override;
  eng::Vector3 ConvertLocalPositionToTargetPosition(const eng::Vector3& local) override;
  eng::Quaternion ConvertLocalPositionToTargetRotation(const eng::Vector3& local) override;
  void Awake() override;

  static void DescribeFields(eng::TypeBuilder<CylinderDragger>& b);
};

}  // namespace Kel
