#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule round center (object space): height end to end along the axis direction
// (0 x, 1 y, 2 z), hemispherical caps of radius.
class CapsuleCollider : public Collider {
  ENG_TYPE(CapsuleCollider, Collider)

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { center_ = c; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  int direction() const { return direction_; }
  void SetDirection(int d) { direction_ = d; }

  ConvexShape WorldShape() const override;
  static void DescribeFields(TypeBuilder<CapsuleCollider>& b);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace eng
