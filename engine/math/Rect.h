#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// An axis-aligned rectangle given by its corner (x, y), normally the minimum, and its size. A
// negative width or height is kept as given; the allowInverse variants accept such rectangles.
class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float x() const { return x_; }
  constexpr float y() const { return y_; }
  constexpr float width() const { return width_; }
  constexpr float height() const { return height_; }
  void SetX(float v) { x_ = v; }
  void SetY(float v) { y_ = v; }
  void SetWidth(float v) { width_ = v; }
  void SetHeight(float v) { height_ = v; }
  void Set(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
  }

  constexpr Vector2 position() const { return {x_, y_}; }
  void SetPosition(const Vector2& v) {
    x_ = v.x;
    y_ = v.y;
  }
  constexpr Vector2 size() const { return {width_, height_}; }
  void SetSize(const Vector2& v) {
    width_ = v.x;
    height_ = v.y;
  }
  constexpr Vector2 center() const { return {x_ + width_ * 0.5f, y_ + height_ * 0.5f}; }
  // Moves the rectangle, keeping its size.
  void SetCenter(const Vector2& c) {
    x_ = c.x - width_ * 0.5f;
    y_ = c.y - height_ * 0.5f;
  }

  constexpr float xMin() const { return x_; }
  constexpr float yMin() const { return y_; }
  constexpr float xMax() const { return x_ + width_; }
  constexpr float yMax() const { return y_ + height_; }
  // Moving one edge keeps the opposite edge where it was.
  void SetXMin(float v) {
    const float oldMax = xMax();
    x_ = v;
    width_ = oldMax - x_;
  }
  void SetYMin(float v) {
    const float oldMax = yMax();
    y_ = v;
    height_ = oldMax - y_;
  }
  void SetXMax(float v) { width_ = v - x_; }
  void SetYMax(float v) { height_ = v - y_; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  void SetMin(const Vector2& v) {
    SetXMin(v.x);
    SetYMin(v.y);
  }
  void SetMax(const Vector2& v) {
    SetXMax(v.x);
    SetYMax(v.y);
  }

  // Half-open: the min edges are inside, the max edges are not.
  constexpr bool Contains(const Vector2& p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  constexpr bool Contains(const Vector3& p) const { return Contains(Vector2(p.x, p.y)); }
  constexpr bool Contains(const Vector3& p, bool allowInverse) const {
    return allowInverse ? Ordered().Contains(p) : Contains(p);
  }
  // True when the interiors share area; rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  constexpr bool Overlaps(const Rect& o, bool allowInverse) const {
    return allowInverse ? Ordered().Overlaps(o.Ordered()) : Overlaps(o);
  }

  // Point at normalised coordinates (0..1 each, clamped) inside the rectangle.
  static constexpr Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
    return {Mathf::Lerp(rect.xMin(), rect.xMax(), normalized.x), Mathf::Lerp(rect.yMin(), rect.yMax(), normalized.y)};
  }
  // Normalised coordinates (clamped to 0..1) of a point; 0 along an axis of zero size.
  static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
    return {Mathf::InverseLerp(rect.xMin(), rect.xMax(), point.x),
            Mathf::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
  }

  std::string ToString() const;

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
  }

 private:
  // The same area with non-negative width and height.
  constexpr Rect Ordered() const {
    return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()), Mathf::Max(xMin(), xMax()),
                      Mathf::Max(yMin(), yMax()));
  }

  float x_ = 0.0f;
  float y_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace eng
