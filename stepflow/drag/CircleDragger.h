#pragma once
#include "stepflow/drag/PanelDragger.h"

namespace Kel {

// A disc of radius round this object on its panel plane.
class CircleDragger : public PanelDragger {
  ENG_TYPE(CircleDragger, PanelDragger)

 public:
  float radius = 0.5f;

  eng::Vector3 RandomLocalPositionInArea() override;
  eng::Vector3 ClosestPointInAreaByLocalPosition(const eng::Vector3& local) override;

  static void DescribeFields(eng::TypeBuilder<CircleDragger>& b);
};

}  // namespace Kel
