#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of size around center, both in the object's space.
class BoxCollider : public Collider {
  ENG_TYPE(BoxCollider, Collider)

 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { center_ = c; }
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s) { size_ = s; }

  ConvexShape WorldShape() const override;
  static void DescribeFields(TypeBuilder<BoxCollider>& b);

 private:
  Vector3 center_;
  Vector3 size_{1, 1, 1};
};

}  // namespace eng
