/*
 * Casts a ray through this object and moves a separate target to the hit, optionally tilting it to
 * the surface. It runs only when Project is called, and a false result means the target was left
 * untouched.
 */
#include "stepflow/drag/ProjectToSurface.h"

#include "engine/physics/Physics.h"
#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(ProjectToSurface) { ProjectToSurface::DescribeFields(b); }

void ProjectToSurface::DescribeFields(eng::TypeBuilder<ProjectToSurface>& b) {
  b.Field("projMask", &ProjectToSurface::projMask)
      .Field("projTarget", &ProjectToSurface::projTarget)
      .Field("projDirection", &ProjectToSurface::projDirection)
      .Field("projDistance", &ProjectToSurface::projDistance)
      .Field("isUpNormal", &ProjectToSurface::isUpNormal)
      .Field("isUpLerp", &ProjectToSurface::isUpLerp)
      .Field("upLerpSpeed", &ProjectToSurface::upLerpSpeed);
}

bool ProjectToSurface::Project() {
  eng::Transform* target = projTarget.get();
  if (projMask == 0 || !target) return false;
  const eng::Vector3 here = transform()->position();
  eng::Vector3 d;
  if (projDirection == EProjectDirection::CameraPos) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    d = (here - camera->transform()->position()).normalized();
  } else {
    d = -transform()->up();
  }
  // Happens when the camera stands exactly on this object, as the normalized difference is then
  // zero.
  if (d == eng::Vector3::zero()) return false;  // no direction to cast along
  eng::RaycastHit hit;
  // The ray starts projDistance before the object and runs twice that far. With 50 it covers 50 on
  // either side, so a surface the object has sunk beneath can still be hit.
  if (!eng::Physics::Raycast(here - d * projDistance, d, hit, 2 * projDistance, projMask)) return false;
  target->SetPosition(hit.point);
  if (isUpNormal) {
    eng::Vector3 n = hit.normal;
    if (isUpLerp) {
      const eng::Vector3 u = target->up();
      // Blends from the target's present up axis toward the normal, so the tilt settles over
      // repeated calls; one call covers a tenth of the gap at speed 5 and 0.02 seconds.
      n = u + (hit.normal - u) * eng::Mathf::Clamp01(upLerpSpeed * eng::Time::deltaTime());
    }
    // Built from world up alone, so any heading the target had about its own up axis is replaced.
    target->SetRotation(eng::Quaternion::FromToRotation(eng::Vector3::up(), n));
  }
  return true;
}

}  // namespace Kel
