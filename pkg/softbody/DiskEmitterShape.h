#pragma once
#include "pkg/softbody/EmitterShape.h"

namespace pkg::softbody {

// A disc across the shape's z axis, streaming along +z: a spout.
class DiskEmitterShape : public EmitterShape {
  ENG_TYPE(DiskEmitterShape, EmitterShape)

 public:
  static void DescribeFields(eng::TypeBuilder<DiskEmitterShape>& b);

  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r < 0 ? 0 : r; }

  void GeneratePoints(float spacing, std::vector<EmitPoint>& out) const override;
  // The disc's points at that spacing: rings round the centre (shared with the sphere's
  // forward stream).
  static void DiscPoints(float radius, float spacing, std::vector<EmitPoint>& out);

 private:
  float radius_ = 0.1f;
};

}  // namespace pkg::softbody
