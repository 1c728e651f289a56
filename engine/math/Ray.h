/*
 * Pairs a start point with a direction that is normalised whenever it is set, so that distances
 * along it are in world units.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace eng {

// A half-line from origin along a unit direction (a zero direction stays zero).
class Ray {
 public:
  constexpr Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

  constexpr const Vector3& origin() const { return origin_; }
  constexpr const Vector3& direction() const { return direction_; }
  void SetOrigin(const Vector3& v) { origin_ = v; }
  void SetDirection(const Vector3& v) { direction_ = v.normalized(); }

  // A negative distance gives a point behind the origin; with a zero direction the result is the
  // origin.
  constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }
  std::string ToString() const;

 private:
  Vector3 origin_;
  Vector3 direction_ = Vector3::forward();
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace eng
