#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene: perspective or orthographic, drawn into its target texture or the
// screen, in order of depth. Screen positions are pixels of the camera's target from its
// bottom-left; viewport positions run 0..1 across the camera's rectangle; a z value is
// the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
  ENG_TYPE(Camera, Behaviour)

 public:
  static void DescribeFields(TypeBuilder<Camera>& b);

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // The camera being drawn right now, else the main camera.
  static Camera* current();
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return int(allCameras().size()); }

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool v) { orthographic_ = v; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float v) { orthographicSize_ = v; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float v) { fieldOfView_ = v; }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float v) { nearClipPlane_ = v; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float v) { farClipPlane_ = v; }
  float depth() const { return depth_; }
  void SetDepth(float v) { depth_ = v; }
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  const Color& backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  RenderTexture* targetTexture() const;
  void SetTargetTexture(RenderTexture* texture);

  // Width / height of the pixel rectangle unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m) { projectionOverride_ = m; hasProjectionOverride_ = true; }
  void ResetProjectionMatrix() { hasProjectionOverride_ = false; }
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // Size of the target: the target texture or the screen.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const { return int(pixelRect().width()); }
  int pixelHeight() const { return int(pixelRect().height()); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Draws this camera into its target now.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The view-space points of a viewport point on the near and far planes.
  void ViewportToViewSpace(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const;

  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  float depth_ = 0.0f;
  Rect rect_{0, 0, 1, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
  int cullingMask_ = -1;
  Ref<RenderTexture> targetTexture_;
  float aspect_ = 0.0f;
  Matrix4x4 projectionOverride_;
  bool hasProjectionOverride_ = false;
};

}  // namespace eng
