#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshBvh.h"

namespace eng {

class Mesh;

// The triangles of a mesh as a static surface: rays hit the front faces (both faces when
// Physics::queriesHitBackfaces) and report the triangle, the barycentric weights and the
// interpolated texture coordinates; bodies collide with the triangles. Meshes move with the
// object but are not simulated as bodies themselves. Without a mesh of its own it takes the
// object's MeshFilter mesh when enabled.
class MeshCollider : public Collider {
  ENG_TYPE(MeshCollider, Collider)

 public:
  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh);

  bool convex() const override { return false; }
  // The mesh's bounding box in world space.
  ConvexShape WorldShape() const override;
  void GatherShapes(const Bounds& region, std::vector<ConvexShape>& out) const override;
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void OnEnable() override;

  static void DescribeFields(TypeBuilder<MeshCollider>& b);

 private:
  // Rebuilds the tree when the mesh or its contents changed.
  const MeshBvh& Tree() const;

  Ref<Mesh> sharedMesh_;
  mutable MeshBvh bvh_;
  mutable std::vector<int> triangles_;
  mutable const Mesh* builtFrom_ = nullptr;
  mutable uint64_t builtVersion_ = 0;
  mutable bool stale_ = true;
};

}  // namespace eng
