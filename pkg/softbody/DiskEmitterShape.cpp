/*
 * Fills a disc in the z = 0 plane with emit points: the centre, then concentric rings one spacing
 * apart, all facing +z.
 */
#include "pkg/softbody/DiskEmitterShape.h"

#include <cmath>
#include <numbers>

namespace pkg::softbody {

ENG_REGISTER(DiskEmitterShape) { DiskEmitterShape::DescribeFields(b); }

void DiskEmitterShape::DescribeFields(eng::TypeBuilder<DiskEmitterShape>& b) {
  b.Field("radius", &DiskEmitterShape::radius_);
}

void DiskEmitterShape::DiscPoints(float radius, float spacing, std::vector<EmitPoint>& out) {
  out.clear();
  const eng::Vector3 forward(0, 0, 1);
  out.push_back({eng::Vector3::zero(), forward});
  // Zero, negative or NaN spacing leaves just the centre, so the result is never empty.
  if (!(spacing > 0)) return;
  // Rounds to the nearest ring, so the last may pass the radius by half a spacing. Radius 0.1 at
  // spacing 0.05 gives rings of 6 and 12 points, 19 with the centre.
  const int rings = int(radius / spacing + 0.5f);
  for (int ring = 1; ring <= rings; ++ring) {
    const float r = float(ring) * spacing;
    const int count = int(std::floor(2 * std::numbers::pi_v<float> * r / spacing));
    const float turn = float(ring) * 0.5f;  // rings start at different angles
    for (int k = 0; k < count; ++k) {
      const float a = (float(k) + turn) / float(count) * 2 * std::numbers::pi_v<float>;
      out.push_back({eng::Vector3(std::cos(a) * r, std::sin(a) * r, 0), forward});
    }
  }
}

void DiskEmitterShape::GeneratePoints(float spacing, std::vector<EmitPoint>& out) const {
  DiscPoints(radius_, spacing, out);
}

}  // namespace pkg::softbody
