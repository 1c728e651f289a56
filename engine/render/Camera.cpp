/*
 * Turns a camera's settings and transform into matrices, and converts points between world,
 * viewport and screen. Matrices and the pixel rectangle are worked out afresh on each call, so a
 * changed field, transform or target size takes effect at once, at the cost of repeated work.
 * Screen conversions go through the viewport, and those back to the world undo the projection
 * through ViewportToViewSpace. Enabled cameras are kept in RenderContext's list, which the static
 * lookups search.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(Camera) { Camera::DescribeFields(b); }

void Camera::DescribeFields(TypeBuilder<Camera>& b) {
  b.Field("orthographic", &Camera::orthographic_)
      .Field("orthographicSize", &Camera::orthographicSize_)
      .Field("fieldOfView", &Camera::fieldOfView_)
      .Field("nearClipPlane", &Camera::nearClipPlane_)
      .Field("farClipPlane", &Camera::farClipPlane_)
      .Field("depth", &Camera::depth_)
      .Field("clearFlags", &Camera::clearFlags_)
      .Field("backgroundColor", &Camera::backgroundColor_)
      .Field("cullingMask", &Camera::cullingMask_)
      .Field("targetTexture", &Camera::targetTexture_);
}

// With several tagged cameras the first in the list wins, whatever their depth.
Camera* Camera::main() {
  for (Camera* c : RenderContext::Get().cameras)
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::current() {
  if (Camera* c = RenderSystem::currentCamera()) return c;
  return main();
}

// Returns a new list, so enabling or disabling cameras while walking it does not disturb the walk.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : RenderContext::Get().cameras)
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// The list holds plain pointers, so OnDisable must take out what this adds or a stale camera would
// remain.
void Camera::OnEnable() { RenderContext::Get().cameras.push_back(this); }
void Camera::OnDisable() { RenderContext::Remove(RenderContext::Get().cameras, this); }

RenderTexture* Camera::targetTexture() const { return targetTexture_.get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { targetTexture_ = Ref<RenderTexture>(texture); }

int Camera::targetWidth() const {
  if (RenderTexture* t = targetTexture()) return t->width();
  return RenderContext::Get().screen().width();
}

int Camera::targetHeight() const {
  if (RenderTexture* t = targetTexture()) return t->height();
  return RenderContext::Get().screen().height();
}

// Cuts the normalized rectangle to the target: on an 800-pixel-wide target, 0.5 to 1.5 becomes 400
// to 800. A rectangle wholly outside collapses to zero size, which callers must allow for.
Rect Camera::pixelRect() const {
  const float w = float(targetWidth()), h = float(targetHeight());
  const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
  return Rect::MinMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

float Camera::aspect() const {
  // Zero, set by ResetAspect, means derive it from the rectangle; an empty rectangle gives 1 to
  // avoid dividing by zero.
  if (aspect_ > 0) return aspect_;
  const Rect r = pixelRect();
  return r.height() > 0 ? r.width() / r.height() : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  // An override is returned as it is, so the lens fields and aspect no longer affect it.
  if (hasProjectionOverride_) return projectionOverride_;
  const float a = aspect();
  // orthographicSize_ is half the height: size 5 at aspect 1.6 shows 16 by 10 units.
  if (orthographic_)
    return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_,
                            nearClipPlane_, farClipPlane_);
  return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane_, farClipPlane_);
}

// Scale is fixed at one so that scaling the object does not stretch the view.
Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform* t = transform();
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  // A point level with a perspective camera has w near zero and no projected position; the centre
  // is answered instead of dividing by it.
  if (std::fabs(clip.w) < 1e-12f) return {0.5f, 0.5f, view.z};
  return {(clip.x / clip.w) * 0.5f + 0.5f, (clip.y / clip.w) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Points outside the rectangle are not clamped and fall outside 0..1. An empty rectangle gives 0,
// and z passes through.
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  return {r.width() > 0 ? (screen.x - r.x()) / r.width() : 0.0f, r.height() > 0 ? (screen.y - r.y()) / r.height() : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x() + viewport.x * r.width(), r.y() + viewport.y * r.height(), viewport.z};
}

// Maps 0..1 to -1..1 (0.75 becomes 0.5) and sends the near and far ends of clip depth back through
// the inverse projection. Dividing by w undoes perspective. This serves overrides too, provided
// they can be inverted.
void Camera::ViewportToViewSpace(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const {
  const Matrix4x4 inv = projectionMatrix().inverse();
  const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
  const Vector4 n = inv * Vector4(nx, ny, -1.0f, 1.0f);
  const Vector4 f = inv * Vector4(nx, ny, 1.0f, 1.0f);
  nearPoint = Vector3(n.x, n.y, n.z) / n.w;
  farPoint = Vector3(f.x, f.y, f.z) / f.w;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 n, f;
  ViewportToViewSpace(viewport.x, viewport.y, n, f);
  const float span = f.z - n.z;
  // Finds where the near-to-far line reaches the wanted distance: near 1, far 101 and z 26 give
  // 0.25. Distances outside the planes extrapolate; a zero span gives the near point.
  const float t = std::fabs(span) > 1e-20f ? (viewport.z - n.z) / span : 0.0f;
  return cameraToWorldMatrix().MultiplyPoint3x4(Vector3::LerpUnclamped(n, f, t));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 n, f;
  ViewportToViewSpace(viewport.x, viewport.y, n, f);
  const Matrix4x4 toWorld = cameraToWorldMatrix();
  // The direction is transformed as a vector, so the camera's position does not shift it.
  return Ray(toWorld.MultiplyPoint3x4(n), toWorld.MultiplyVector(f - n));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() { RenderSystem::RenderCamera(*this); }

}  // namespace eng
