#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera;
class RectTransform;

// Screen points against UI rectangles. Without a camera (overlay canvases) world space is
// screen pixels, so a screen point is a line along z through (x, y); with one it is the
// camera's ray through the point.
class RectTransformUtility {
 public:
  // The point where the screen point's line meets the rectangle's plane, in the
  // rectangle's local space; false when the plane is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 Vector2& localPoint, const Camera* camera = nullptr);
  static bool ScreenPointToLocalPoint(const Matrix4x4& localToWorld, const Vector2& screenPoint, Vector2& localPoint,
                                      const Camera* camera = nullptr);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 Vector3& worldPoint, const Camera* camera = nullptr);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const Camera* camera = nullptr);
  // The screen-aligned bounds of the rectangle's four world corners.
  static Rect ScreenBounds(const RectTransform* rect, const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Vector3& worldPoint, const Camera* camera = nullptr);
};

}  // namespace eng
