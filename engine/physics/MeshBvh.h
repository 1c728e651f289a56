#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

// A bounding-volume tree over the triangles of a mesh, in the mesh's own space, so that a ray
// or a box visits only the few triangles near it.
class MeshBvh {
 public:
  struct Hit {
    int triangle = -1;  // index of the triangle (its first index / 3)
    float distance = 0;
    float u = 0, v = 0;  // barycentric weights of the second and third corner
  };

  // indices holds three vertex indices per triangle; out-of-range triangles are left out.
  void Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
  void Clear();
  bool empty() const { return nodes_.empty(); }
  int triangleCount() const { return static_cast<int>(ids_.size()); }
  const Bounds& bounds() const { return bounds_; }

  // The nearest triangle along the ray within maxDistance.
  bool Raycast(const Ray& ray, float maxDistance, bool twoSided, Hit& hit) const;
  // Every triangle whose bounds meet box, as ids for Triangle() and MeshTriangle().
  void Query(const Bounds& box, std::vector<int>& ids) const;
  // The corners of the triangle with that id.
  void Triangle(int id, Vector3& a, Vector3& b, Vector3& c) const;
  // The triangle's index in the mesh (its first index / 3).
  int MeshTriangle(int id) const { return triangleIndex_[id]; }

 private:
  struct Node {
    Vector3 lo, hi;
    int32_t start = 0;  // leaf: first slot in ids_; inner: index of the right child (left is next)
    int32_t count = 0;  // leaf: number of triangles; inner: 0
  };
  int BuildNode(std::vector<int>& slots, int begin, int end, const std::vector<Vector3>& centroids);

  std::vector<Node> nodes_;
  std::vector<int> ids_;            // triangle ids in leaf order
  std::vector<Vector3> corners_;    // three corners per triangle id
  std::vector<int> triangleIndex_;  // triangle id -> index of the triangle in the mesh
  Bounds bounds_;
};

}  // namespace eng
