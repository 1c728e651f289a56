#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/texpaint/SurfaceTriangles.h"

namespace eng {
class Mesh;
class Renderer;
}  // namespace eng

namespace pkg::texpaint {

class PaintableTexture;

// A drawn mesh whose textures can be painted: it holds the object's paintable textures
// (one per material slot and texture property) and gives painters the mesh's surface in
// world space. The mesh comes from the object's mesh filter or, for a skinned mesh, from
// its current pose. While enabled it is listed for world-space painters.
class Paintable : public eng::Behaviour {
  ENG_TYPE(Paintable, eng::Behaviour)

 public:
  Paintable();
  ~Paintable() override;

  // The paintable textures on this object, in component order.
  std::vector<PaintableTexture*> Textures() const;
  // The same appended to `out`, for painters asking every dab.
  void Textures(std::vector<PaintableTexture*>& out) const;
  // The first texture of that material slot (and group, unless -1), or null.
  PaintableTexture* FindTexture(int slot, int group = -1) const;

  eng::Renderer* renderer() const;
  // The mesh as drawn now (a skinned mesh in its current pose), or null.
  const eng::Mesh* mesh();
  // The sub-mesh a material slot draws (extra slots draw the last one); -1 without a mesh.
  int SubMeshOfSlot(int slot);
  // The sub-mesh that holds triangle `triangle` of the whole mesh's triangle list, or -1.
  int SubMeshOfTriangle(int triangle);
  // One sub-mesh with world-space positions and the texture coordinate set `coord` (0 or 1);
  // empty when the mesh lacks either. Valid until the mesh or the transform changes.
  SurfaceTriangles Surface(int subMesh, int coord);
  // The box round the mesh as it stands now, in world space (a skinned mesh in its pose).
  eng::Bounds WorldBounds();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshWorldPositions(const eng::Mesh& mesh);

  std::shared_ptr<eng::Mesh> baked_;  // a skinned mesh's pose
  int64_t bakedFrame_ = -1;
  std::vector<eng::Vector3> world_;
  eng::Bounds worldBounds_;
  const eng::Mesh* worldFrom_ = nullptr;
  uint64_t worldVersion_ = 0;
  eng::Matrix4x4 worldMatrix_;
  bool worldValid_ = false;
};

}  // namespace pkg::texpaint
