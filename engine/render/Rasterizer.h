#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ShaderPass.h"

namespace eng {

class PixelBuffer;

// Where a batch of draws lands: a colour image, an optional depth buffer of the same size
// and the viewport rectangle in pixels (x0, y0 inclusive; x1, y1 exclusive).
struct RasterTarget {
  PixelBuffer* color = nullptr;
  std::vector<float>* depth = nullptr;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // With `scissor`, pixels outside this rectangle (x0, y0 inclusive; x1, y1 exclusive) are
  // left alone, clears included; inside it they come out exactly as without it.
  bool scissor = false;
  int scissorX0 = 0, scissorY0 = 0, scissorX1 = 0, scissorY1 = 0;
};

// One draw: a pass with its constants and indexed triangles. The arrays must stay valid
// until Flush returns; absent streams may be null.
struct DrawItem {
  const ShaderPass* pass = nullptr;
  DrawConstants constants;
  const Vector3* positions = nullptr;
  const Vector3* normals = nullptr;
  const Vector4* tangents = nullptr;
  const Vector2* uv = nullptr;
  const Vector2* uv2 = nullptr;
  const Color* colors = nullptr;
  int vertexCount = 0;
  const uint32_t* indices = nullptr;
  int indexCount = 0;
  bool mirrored = false;  // the model matrix flips handedness, so the winding flips too
  // Pixels outside this rectangle (x0, y0 inclusive; x1, y1 exclusive) are left alone.
  bool scissor = false;
  int scissorX0 = 0, scissorY0 = 0, scissorX1 = 0, scissorY1 = 0;
};

// A tiled software rasterizer. Draws are collected, then Flush transforms the vertices,
// clips (near and far planes, and a guard band at the sides), culls, bins the triangles
// into 64 × 64 tiles and fills the tiles on the render workers. Within a tile triangles
// are drawn in submission order, so blending follows the order the draws were added.
// Filling follows a top-left style rule on a 1/16-pixel grid: triangles sharing an edge
// never both cover a pixel, and never both leave it out.
class Rasterizer {
 public:
  static constexpr int kTileSize = 64;
  static constexpr int kSubpixelBits = 4;

  Rasterizer();
  ~Rasterizer();
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  // Starts a batch; the clears happen in Flush, over the viewport only.
  void Begin(const RasterTarget& target, bool clearColor, const Color& clearValue, bool clearDepth);
  void Add(const DrawItem& item);
  void Flush();

  // Counters of the last Flush, for tests and benchmarks.
  struct Stats {
    int draws = 0;
    int trianglesIn = 0;
    int trianglesSetUp = 0;  // after clipping and culling
    int rectangles = 0;      // pairs of them filled as one screen-aligned rectangle
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Impl;
  Impl* impl_;
  Stats stats_;
};

}  // namespace eng
