#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A ball round center (object space); the radius grows with the largest axis of the scale.
class SphereCollider : public Collider {
  ENG_TYPE(SphereCollider, Collider)

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { center_ = c; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }

  ConvexShape WorldShape() const override;
  static void DescribeFields(TypeBuilder<SphereCollider>& b);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace eng
