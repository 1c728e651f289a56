#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace pkg::texpaint {

// Triangles of one sub-mesh as a world-space dab reads them: positions in world space,
// texture coordinates and the triangle list, all borrowed for the call.
struct SurfaceTriangles {
  const eng::Vector3* positions = nullptr;
  const eng::Vector2* uvs = nullptr;
  size_t vertexCount = 0;
  const uint32_t* indices = nullptr;
  size_t indexCount = 0;
};

}  // namespace pkg::texpaint
