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
  // The same ids, in the same order, handed to visit(id) one by one: nothing is collected.
  template <class Visit>
  void ForEachIn(const Bounds& box, Visit visit) const;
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
  static bool Meet(const Vector3& lo, const Vector3& hi, const Vector3& qlo, const Vector3& qhi) {
    return lo.x <= qhi.x && hi.x >= qlo.x && lo.y <= qhi.y && hi.y >= qlo.y && lo.z <= qhi.z && hi.z >= qlo.z;
  }

  std::vector<Node> nodes_;
  std::vector<int> ids_;            // triangle ids in leaf order
  std::vector<Vector3> corners_;    // three corners per triangle id
  std::vector<int> triangleIndex_;  // triangle id -> index of the triangle in the mesh
  Bounds bounds_;
};

template <class Visit>
void MeshBvh::ForEachIn(const Bounds& box, Visit visit) const {
  if (nodes_.empty()) return;
  const Vector3 qlo = box.min(), qhi = box.max();
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const int index = stack[--top];
    const Node& node = nodes_[index];
    if (!Meet(node.lo, node.hi, qlo, qhi)) continue;
    if (node.count > 0) {
      for (int i = node.start; i < node.start + node.count; ++i) {
        const int t = ids_[i];
        Vector3 lo = Vector3::Min(Vector3::Min(corners_[3 * t], corners_[3 * t + 1]), corners_[3 * t + 2]);
        Vector3 hi = Vector3::Max(Vector3::Max(corners_[3 * t], corners_[3 * t + 1]), corners_[3 * t + 2]);
        if (Meet(lo, hi, qlo, qhi)) visit(t);
      }
      continue;
    }
    if (top + 2 > 64) continue;
    stack[top++] = node.start;
    stack[top++] = index + 1;
  }
}

}  // namespace eng
