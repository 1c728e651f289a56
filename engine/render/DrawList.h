#pragma once
#include <functional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Rasterizer.h"

namespace eng {

class Material;
class Mesh;

// A draw waiting to be sorted: opaque queues go front to back, transparent ones by sorting
// layer, sorting order, then back to front.
struct DrawRequest {
  DrawItem item;
  int queue = 2000;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float distance = 0.0f;
  int sequence = 0;
};

// The draws of one camera (or of the screen overlay). `base` carries the camera's
// matrices and light; each Add resolves a material's passes into draws (one request per
// pass, appended), which the caller may still edit, e.g. to set a scissor rectangle.
class DrawList {
 public:
  using Adjust = std::function<void(DrawConstants&)>;

  DrawConstants base;
  std::vector<DrawRequest> requests;

  // One draw per pass of the material (or only `pass`), over a sub-mesh's triangles.
  // The mesh must outlive the flush. `adjust` edits the constants after binding.
  void AddMesh(const Mesh& mesh, int subMesh, const Matrix4x4& model, const Material* material,
               int sortingLayer = 0, int sortingOrder = 0, int pass = -1, const Adjust& adjust = {});
  // The same for raw geometry (positions etc. set in `geometry`).
  void AddGeometry(const DrawItem& geometry, const Matrix4x4& model, const Material* material, int sortingLayer = 0,
                   int sortingOrder = 0, int pass = -1, const Adjust& adjust = {});

  // Orders the requests for drawing.
  void Sort();

 private:
  // Sorting scratch, kept so that a list reused every frame sorts without allocating.
  std::vector<uint32_t> order_;
  std::vector<DrawRequest> sorted_;
};

}  // namespace eng
