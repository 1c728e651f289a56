/*
 * Converts between screen and world positions by way of a camera's rays and projections. The
 * functions keep no state and depend only on their arguments and the current placement of the
 * objects passed in. A missing camera yields a fallback value rather than a failure, and only
 * WorldFollowMousePos logs it.
 */
#include "core/helpers/CoordinateHelper.h"

#include <cmath>

#include "core/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Kel {

eng::Vector3 CoordinateHelper::WorldFollowMousePos(const eng::Transform* follower, const eng::Camera* renderCam,
                                                   const eng::Vector3& mousePosition) {
  if (!follower || !renderCam) {
    Log::Error("CoordinateHelper.WorldFollowMousePos: missing follower or camera");
    return follower ? follower->position() : eng::Vector3::zero();
  }
  const eng::Ray ray = renderCam->ScreenPointToRay(mousePosition);
  const eng::Vector3 o = ray.origin(), d = ray.direction();
  // The plane's normal. Its sign does not affect the result, because it appears in both the
  // numerator and the denominator of t.
  const eng::Vector3 back = -renderCam->transform()->forward();
  const eng::Vector3 p = follower->position();
  const float denominator = eng::Vector3::Dot(d, back);
  // Guards the division below: a ray almost perpendicular to the normal would give a huge or
  // infinite t.
  if (std::fabs(denominator) < 1e-6f) {
    Log::Error("CoordinateHelper.WorldFollowMousePos: the ray runs parallel to the follower's plane");
    return p;
  }
  // With o = (0,0,0), d = (0,0,1), back = (0,0,-1) and p = (3,0,10), t = -10 / -1 = 10 and the hit
  // is (0,0,10).
  const float t = eng::Vector3::Dot(p - o, back) / denominator;
  return o + d * t;
}

eng::Vector2 CoordinateHelper::WorldToUGUIPos(const eng::Camera* worldCam, const eng::Vector3& targetWorldPos,
                                              const eng::Canvas* canvas, const eng::Camera* uiCam) {
  if (!worldCam || !canvas) return eng::Vector2::zero();
  const eng::Vector3 screen = worldCam->WorldToScreenPoint(targetWorldPos);
  // The depth in screen.z is dropped, so the result cannot tell a caller whether the target lies
  // behind the camera.
  const eng::Vector2 point(screen.x, screen.y);
  if (canvas->renderMode() == eng::RenderMode::ScreenSpaceOverlay) return point;
  eng::Vector2 local;
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), point, local, uiCam);
  return local;
}

float CoordinateHelper::UnitsWidthPerPixel(const eng::Camera* camera, float distance) {
  if (!camera) return 0.0f;
  // Both points share one depth, so their gap is the width of one pixel there; under a perspective
  // camera it doubles when the distance doubles.
  return eng::Vector3::Distance(camera->ScreenToWorldPoint({0, 0, distance}),
                                camera->ScreenToWorldPoint({1, 0, distance}));
}

float CoordinateHelper::UnitsHeightPerPixel(const eng::Camera* camera, float distance) {
  if (!camera) return 0.0f;
  return eng::Vector3::Distance(camera->ScreenToWorldPoint({0, 0, distance}),
                                camera->ScreenToWorldPoint({0, 1, distance}));
}

}  // namespace Kel
