/*
 * Turns the ball into emission points, each a position and a direction: either a disc from
 * DiskEmitterShape or points on the surface heading away from the centre.
 */
#include "pkg/softbody/SphereEmitterShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pkg/softbody/DiskEmitterShape.h"

namespace pkg::softbody {

ENG_REGISTER(SphereEmitterShape) { SphereEmitterShape::DescribeFields(b); }

void SphereEmitterShape::DescribeFields(eng::TypeBuilder<SphereEmitterShape>& b) {
  b.Field("radius", &SphereEmitterShape::radius_).Field("outward", &SphereEmitterShape::outward_);
}

void SphereEmitterShape::GeneratePoints(float spacing, std::vector<EmitPoint>& out) const {
  if (!outward_) {
    DiskEmitterShape::DiscPoints(radius_, spacing, out);
    return;
  }
  out.clear();
  // A Fibonacci spiral spreads the points evenly over the surface.
  const float area = 4 * std::numbers::pi_v<float> * radius_ * radius_;
  // One point per spacing squared of area: radius 0.1 and spacing 0.05 give 0.1257 / 0.0025, so
  // 50.
  const int count = spacing > 0 ? std::max(1, int(area / (spacing * spacing))) : 1;
  const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
  for (int k = 0; k < count; ++k) {
    // The half step keeps points off the poles: four get y 0.75, 0.25, -0.25 and -0.75.
    const float y = count == 1 ? 1.0f : 1.0f - 2.0f * (float(k) + 0.5f) / float(count);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float a = golden * float(k);
    const eng::Vector3 d(std::cos(a) * ring, y, std::sin(a) * ring);
    out.push_back({d * radius_, d});
  }
}

}  // namespace pkg::softbody
