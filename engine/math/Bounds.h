#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

// An axis-aligned box kept as centre and extents (half the size). Note the constructor takes the
// full size, as box sizes are usually given.
class Bounds {
 public:
  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

  constexpr const Vector3& center() const { return center_; }
  constexpr const Vector3& extents() const { return extents_; }
  constexpr Vector3 size() const { return extents_ * 2.0f; }
  constexpr Vector3 min() const { return center_ - extents_; }
  constexpr Vector3 max() const { return center_ + extents_; }
  void SetCenter(const Vector3& v) { center_ = v; }
  void SetExtents(const Vector3& v) { extents_ = v; }
  void SetSize(const Vector3& v) { extents_ = v * 0.5f; }
  // Moving one corner keeps the other where it was.
  void SetMin(const Vector3& v) { SetMinMax(v, max()); }
  void SetMax(const Vector3& v) { SetMinMax(min(), v); }
  void SetMinMax(const Vector3& min, const Vector3& max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
  }

  // Grows to include the point / the other box.
  void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
  void Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
  }
  // Grows the size (not the extents) by amount along every axis.
  void Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }
  void Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

  // Faces count as inside.
  constexpr bool Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Boxes that touch intersect.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  // True when the ray meets the box at or ahead of its origin; distance is then how far along the
  // ray it enters (0 when the origin is inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float ignored;
    return IntersectRay(ray, ignored);
  }
  // The point of the box nearest to p (p itself when inside).
  constexpr Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
  constexpr float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

  std::string ToString() const;

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center_ == b.center_ && a.extents_ == b.extents_;
  }

 private:
  Vector3 center_;
  Vector3 extents_;
};

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace eng
