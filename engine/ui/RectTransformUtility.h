#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class RectTransform;

// Screen points against UI rectangles. Screen-space canvases put their world space in
// screen pixels, so a screen point is a line along z through (x, y).
class RectTransformUtility {
 public:
  // The point where the screen point's line meets the rectangle's plane, in the
  // rectangle's local space; false when the plane is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
  static bool ScreenPointToLocalPoint(const Matrix4x4& localToWorld, const Vector2& screenPoint, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
  // The screen-aligned bounds of the rectangle's four world corners.
  static Rect ScreenBounds(const RectTransform* rect);
  static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

}  // namespace eng
