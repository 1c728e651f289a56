/*
 * Turns screen points into world points in one of four ways, chosen by `conversion`. Convert picks
 * the camera, works out a depth or casts a ray, and writes the result; ConvertDelta runs it twice
 * and subtracts.
 */
#include "pkg/gesture/ScreenDepth.h"

#include <cmath>

#include "engine/console/Console.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace pkg::gesture {

bool ScreenDepth::Convert(const eng::Vector2& screen, eng::Vector3& world, const eng::GameObject* reference) const {
  eng::Camera* cam = camera ? camera.get() : eng::Camera::main();
  if (!cam) {
    eng::Console::Warning("ScreenDepth: there is no camera to convert the screen point through");
    return false;
  }
  const eng::Vector3 point{screen.x, screen.y, 0};
  switch (conversion) {
    case Conversion::FixedDistance:
      world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
      return true;
    case Conversion::AutoDistance: {
      float depth = distance;
      if (reference) {
        // The z of a screen point is its depth in front of the camera; at zero or less, `distance`
        // stands.
        const float z = cam->WorldToScreenPoint(reference->transform()->position()).z;
        if (z > 0) depth = z;
      }
      world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
      return true;
    }
    case Conversion::DepthIntersection: {
      eng::RaycastHit hit;
      if (eng::Physics::Raycast(cam->ScreenPointToRay(point), hit, eng::Physics::kInfinity, layers))
        world = hit.point;
      else
        world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
      return true;
    }
    case Conversion::HeightIntersection: {
      const eng::Ray ray = cam->ScreenPointToRay(point);
      const float dy = ray.direction().y;
      if (std::abs(dy) < 1e-6f) return false;
      // Solves origin.y + t × dy = distance: from height 10 down to a plane at 0 with dy = -0.5, t
      // is 20. The near-level rays turned away above would divide by almost zero.
      const float t = (distance - ray.origin().y) / dy;
      if (t < 0) return false;
      world = ray.GetPoint(t);
      return true;
    }
  }
  return false;
}

eng::Vector3 ScreenDepth::ConvertDelta(const eng::Vector2& lastScreen, const eng::Vector2& screen,
                                       const eng::GameObject* reference) const {
  eng::Vector3 from, to;
  // Both points go through the camera as it is now, so the camera's own motion adds nothing.
  if (!Convert(lastScreen, from, reference) || !Convert(screen, to, reference)) return eng::Vector3::zero();
  return to - from;
}

}  // namespace pkg::gesture
