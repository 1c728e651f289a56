/*
 * Converts between screen points and UI rectangles by cutting the line through a screen point with
 * the rectangle's local z = 0 plane. The world-point and containment queries go through
 * ScreenPointToLocalPointInRectangle, which syncs the placement before ScreenPointToLocalPoint
 * gets the matrix. ScreenBounds goes the other way, from world corners to pixels. No state is kept
 * between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPoint(const Matrix4x4& localToWorld, const Vector2& screenPoint,
                                                   Vector2& localPoint, const Camera* camera) {
  const Matrix4x4 toLocal = localToWorld.inverse();
  Vector3 origin(screenPoint.x, screenPoint.y, 0), direction(0, 0, 1);
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    origin = ray.origin();
    direction = ray.direction();
  }
  // In local space the plane is z = 0, so the hit solves a.z + b.z * t = 0. With a.z = -10 and b.z
  // = 2, t is 5 and the hit's x is a.x + 5 * b.x.
  const Vector3 a = toLocal.MultiplyPoint3x4(origin);
  const Vector3 b = toLocal.MultiplyVector(direction);
  // A line parallel to the plane has no single hit. Leaving here also avoids a division by zero;
  // localPoint stays unwritten.
  if (std::fabs(b.z) < 1e-8f) return false;
  const float t = -a.z / b.z;
  // Without a camera the line runs both ways along z, so a negative t is a valid hit.
  if (camera && t < 0) return false;  // behind the camera
  localPoint = Vector2(a.x + b.x * t, a.y + b.y * t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              Vector2& localPoint, const Camera* camera) {
  if (!rect) return false;
  rect->rect();  // brings the placement up to date
  return ScreenPointToLocalPoint(rect->transform()->localToWorldMatrix(), screenPoint, localPoint, camera);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              Vector3& worldPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local, camera)) return false;
  worldPoint = rect->transform()->TransformPoint(Vector3(local.x, local.y, 0));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local, camera)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Vector3& worldPoint, const Camera* camera) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect, const Camera* camera) {
  if (!rect) return Rect();
  auto corners = rect->GetWorldCorners();
  for (auto& c : corners) c = Vector3(WorldToScreenPoint(c, camera));
  // A turned rectangle gets a larger box: a 100 by 100 square at 45 degrees spans about 141 each
  // way.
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
