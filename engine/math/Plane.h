#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

// The points p with Dot(normal, p) + distance == 0; normal is unit length (zero for a degenerate
// plane, e.g. from three points on a line). The positive side is the one the normal points to.
class Plane {
 public:
  constexpr Plane() = default;
  Plane(const Vector3& normal, float distance) : normal_(normal.normalized()), distance_(distance) {}
  Plane(const Vector3& normal, const Vector3& point) { SetNormalAndPosition(normal, point); }
  // Seen from the side the normal points to, a, b, c run clockwise (left-handed space).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

  constexpr const Vector3& normal() const { return normal_; }
  constexpr float distance() const { return distance_; }
  void SetNormal(const Vector3& v) { normal_ = v.normalized(); }
  void SetDistance(float v) { distance_ = v; }
  void SetNormalAndPosition(const Vector3& normal, const Vector3& point) {
    normal_ = normal.normalized();
    distance_ = -Vector3::Dot(normal_, point);
  }
  void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    normal_ = Vector3::Cross(b - a, c - a).normalized();
    distance_ = -Vector3::Dot(normal_, a);
  }

  // Signed: positive on the normal's side.
  constexpr float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal_, p) + distance_; }
  constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
  constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal_ * GetDistanceToPoint(p); }

  // True when the ray meets the plane ahead of its origin; enter is then the distance along the
  // ray. A ray meeting the plane behind its origin answers false with a negative enter; a ray
  // parallel to the plane answers false with enter 0.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal_);
    if (Mathf::Approximately(along, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = -GetDistanceToPoint(ray.origin()) / along;
    return enter > 0.0f;
  }

  void Flip() {
    normal_ = -normal_;
    distance_ = -distance_;
  }
  Plane flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
  }
  // Moves the plane by translation.
  void Translate(const Vector3& translation) { distance_ -= Vector3::Dot(normal_, translation); }

  std::string ToString() const;

 private:
  Vector3 normal_;
  float distance_ = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const Plane& plane);

}  // namespace eng
