#pragma once
#include <vector>

#include "engine/anim/KeyframeTraits.h"
#include "engine/math/AnimationCurve.h"
#include "stepflow/drag/PanelDragger.h"

namespace Kel {

// A disc whose radius changes with the direction: radius times curve(u), where u runs from 0
// at local forward through right (0.25), back and left to 1.
class OvalDragger : public PanelDragger {
  ENG_TYPE(OvalDragger, PanelDragger)

 public:
  float radius = 0.5f;
  std::vector<eng::Keyframe> curve{eng::Keyframe(0, 1), eng::Keyframe(1, 1)};

  // The allowed length toward (x, 0, z).
  float RadiusToward(const eng::Vector3& local) const;
  eng::Vector3 RandomLocalPositionInArea() override;
  eng::Vector3 ClosestPointInAreaByLocalPosition(const eng::Vector3& local) override;

  static void DescribeFields(eng::TypeBuilder<OvalDragger>& b);

 private:
  float Curve(float u) const;
};

}  // namespace Kel
