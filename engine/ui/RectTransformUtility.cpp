#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPoint(const Matrix4x4& localToWorld, const Vector2& screenPoint,
                                                   Vector2& localPoint) {
  const Matrix4x4 toLocal = localToWorld.inverse();
  const Vector3 a = toLocal.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0));
  const Vector3 b = toLocal.MultiplyVector(Vector3(0, 0, 1));
  if (std::fabs(b.z) < 1e-8f) return false;
  const float t = -a.z / b.z;
  localPoint = Vector2(a.x + b.x * t, a.y + b.y * t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  if (!rect) return false;
  rect->rect();  // brings the placement up to date
  return ScreenPointToLocalPoint(rect->transform()->localToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              Vector3& worldPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  worldPoint = rect->transform()->TransformPoint(Vector3(local.x, local.y, 0));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  return rect->rect().Contains(local);
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect) {
  if (!rect) return Rect();
  const auto corners = rect->GetWorldCorners();
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const auto& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace eng
