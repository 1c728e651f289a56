#pragma once
#include "stepflow/drag/PanelDragger.h"

namespace Kel {

// A rectangle of rectSize (x along local x, y along local z) centred on this object.
class RectangleDragger : public PanelDragger {
  ENG_TYPE(RectangleDragger, PanelDragger)

 public:
  eng::Vector2 rectSize{1, 1};

  eng::Vector3 RandomLocalPositionInArea() override;
  eng::Vector3 ClosestPointInAreaByLocalPosition(const eng::Vector3& local) override;

  static void DescribeFields(eng::TypeBuilder<RectangleDragger>& b);
};

}  // namespace Kel
