/*
 * Picks a random start position and unit direction for one particle. Sphere and cone sample a unit
 * shape first and let the radius scale only the position, so a zero radius still spreads the
 * directions.
 */
#include "engine/particles/ParticleShape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

namespace eng {

void ParticleShape::Sample(Random& random, Vector3& position, Vector3& direction) const {
  switch (shapeType) {
    case ParticleShapeType::Sphere: {
      const Random::Point3 p = random.insideUnitSphere();
      const Vector3 v(p.x, p.y, p.z);
      const float len = v.magnitude();
      if (len > 1e-5f) {
        direction = v / len;
      } else {
        // Too near the centre the offset has no usable direction, and dividing by its length would
        // blow up, so an independent one is drawn.
        const Random::Point3 s = random.onUnitSphere();
        direction = Vector3(s.x, s.y, s.z);
      }
      position = v * radius;
      return;
    }
    case ParticleShapeType::Box:
      position = Vector3(random.Range(-0.5f, 0.5f) * box.x, random.Range(-0.5f, 0.5f) * box.y,
                         random.Range(-0.5f, 0.5f) * box.z);
      direction = Vector3::forward();
      return;
    case ParticleShapeType::Edge:
      position = Vector3(random.Range(-1.0f, 1.0f) * radius, 0, 0);
      direction = Vector3::up();
      return;
    case ParticleShapeType::Cone:
    default: {
      // The further from the axis a particle starts, the more it leans outward, so a
      // wide disc and a point source give the same spread.
      const Random::Point2 p = random.insideUnitCircle();
      const float share = std::min(1.0f, std::sqrt(p.x * p.x + p.y * p.y));
      // With the default 25 degrees, p = (0.5, 0) gives share 0.5, lean 12.5 degrees and a
      // direction of about (0.22, 0, 0.98).
      const float lean = std::clamp(angle, 0.0f, 90.0f) * Mathf::Deg2Rad * share;
      const float ux = share > 1e-6f ? p.x / share : 0.0f, uy = share > 1e-6f ? p.y / share : 0.0f;
      position = Vector3(p.x * radius, p.y * radius, 0);
      direction = Vector3(ux * std::sin(lean), uy * std::sin(lean), std::cos(lean));
      return;
    }
  }
}

}  // namespace eng
