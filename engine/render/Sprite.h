#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

class Texture2D;

// A rectangle of a texture drawn as a quad: its pivot sits at the object's origin and
// pixelsPerUnit texture pixels make one world unit. The border (left, bottom, right, top,
// in pixels) is for nine-slice drawing.
class Sprite : public Object {
  ENG_TYPE(Sprite, Object)

 public:
  Sprite() = default;
  // pivot is normalised within the rectangle ((0.5, 0.5) is its centre).
  static std::shared_ptr<Sprite> Create(Texture2D* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, const Vector4& border = {});

  Texture2D* texture() const;
  const Rect& rect() const { return rect_; }
  const Rect& textureRect() const { return rect_; }
  // In pixels from the rectangle's bottom-left.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const Vector4& border() const { return border_; }
  // Local bounds of the quad in world units.
  Bounds bounds() const;
  // The quad: corners (bottom-left, top-left, top-right, bottom-right) in world units
  // around the pivot, their texture coordinates, and two clockwise triangles.
  std::vector<Vector2> vertices() const;
  std::vector<Vector2> uv() const;
  std::vector<int> triangles() const { return {0, 1, 2, 0, 2, 3}; }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace eng
