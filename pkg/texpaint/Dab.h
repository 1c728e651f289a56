#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PixelBuffer.h"
#include "pkg/texpaint/Brush.h"
#include "pkg/texpaint/DabScratch.h"
#include "pkg/texpaint/SurfaceTriangles.h"
#include "pkg/texpaint/TexelChange.h"

namespace pkg::texpaint {

// The painting kernels on 8-bit RGBA pixels. Each touches only the texels in its reach;
// when `changes` is given, every texel whose bytes changed is appended to it. Images in
// other formats are left alone (false).
class Dab {
 public:
  // A disc round in texture coordinates: centre uv, radius in texture units (1 = the
  // image's width across u, its height across v).
  static bool Circle(eng::PixelBuffer& pixels, const eng::Vector2& uv, float radius, const Brush& brush,
                     std::vector<TexelChange>* changes);
  // A ball in world space seen through the surface: every texel whose point on the
  // triangles lies within `radius` of `centre`, weighted by its distance.
  static bool Sphere(eng::PixelBuffer& pixels, const SurfaceTriangles& surface, const eng::Vector3& centre,
                     float radius, const Brush& brush, DabScratch& scratch, std::vector<TexelChange>* changes);
  // Every texel at full weight.
  static bool Fill(eng::PixelBuffer& pixels, const Brush& brush);
};

}  // namespace pkg::texpaint
