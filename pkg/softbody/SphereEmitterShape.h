#pragma once
#include "pkg/softbody/EmitterShape.h"

namespace pkg::softbody {

// A ball: streams outward from points over its surface, or, when not outward, a stream as
// wide as the ball along the shape's +z.
class SphereEmitterShape : public EmitterShape {
  ENG_TYPE(SphereEmitterShape, EmitterShape)

 public:
  static void DescribeFields(eng::TypeBuilder<SphereEmitterShape>& b);

  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r < 0 ? 0 : r; }
  bool outward() const { return outward_; }
  void SetOutward(bool o) { outward_ = o; }

  void GeneratePoints(float spacing, std::vector<EmitPoint>& out) const override;

 private:
  float radius_ = 0.1f;
  bool outward_ = false;
};

}  // namespace pkg::softbody
