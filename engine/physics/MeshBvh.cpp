/*
 * Finds the triangles of a mesh near a ray or a box by walking a tree of nested boxes instead of
 * testing the whole mesh. Build copies the usable triangles into flat arrays, and BuildNode then
 * splits them recursively at the median centroid, storing nodes parent first with the left child
 * right behind. Raycast and the box query walk that array with a small explicit stack, so they
 * depend on this layout. The tree is a snapshot: later changes to the mesh need another Build.
 */
#include "engine/physics/MeshBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ConvexShape.h"

namespace eng {
namespace {

constexpr int kLeafSize = 4;

// Slab test: clips the ray's interval [0, maxT] against the box on each axis and reports a hit if
// something is left. With lo 2, hi 4, origin 0 and inv 0.5, an axis gives 1 to 2. An origin inside
// the box gives tEnter 0; on a miss tEnter is not written.
bool RayBox(const Vector3& lo, const Vector3& hi, const Vector3& origin, const Vector3& inv, float maxT, float& tEnter) {
  float t0 = 0.0f, t1 = maxT;
  for (int i = 0; i < 3; ++i) {
    float a = (lo[i] - origin[i]) * inv[i];
    float b = (hi[i] - origin[i]) * inv[i];
    if (a > b) std::swap(a, b);
    // NaN (0 * inf on a face) compares false and leaves the interval as it is.
    if (a > t0) t0 = a;
    if (b < t1) t1 = b;
    if (t0 > t1) return false;
  }
  tEnter = t0;
  return true;
}

}  // namespace

void MeshBvh::Clear() {
  nodes_.clear();
  ids_.clear();
  corners_.clear();
  triangleIndex_.clear();
  bounds_ = Bounds();
}

void MeshBvh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
  Clear();
  const int vertexCount = static_cast<int>(vertices.size());
  std::vector<Vector3> centroids;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    corners_.push_back(vertices[a]);
    corners_.push_back(vertices[b]);
    corners_.push_back(vertices[c]);
    // Skipped triangles shift the ids, so the mesh index is kept apart: if the second of three is
    // bad, ids 0 and 1 map to mesh triangles 0 and 2.
    triangleIndex_.push_back(static_cast<int>(i / 3));
    centroids.push_back((vertices[a] + vertices[b] + vertices[c]) / 3.0f);
  }
  const int n = static_cast<int>(centroids.size());
  if (n == 0) return;
  ids_.resize(n);
  for (int i = 0; i < n; ++i) ids_[i] = i;
  nodes_.reserve(2 * n / kLeafSize + 2);
  BuildNode(ids_, 0, n, centroids);
  bounds_.SetMinMax(nodes_[0].lo, nodes_[0].hi);
}

int MeshBvh::BuildNode(std::vector<int>& slots, int begin, int end, const std::vector<Vector3>& centroids) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
  Vector3 clo = lo, chi = hi;
  for (int i = begin; i < end; ++i) {
    const int t = slots[i];
    for (int k = 0; k < 3; ++k) {
      lo = Vector3::Min(lo, corners_[3 * t + k]);
      hi = Vector3::Max(hi, corners_[3 * t + k]);
    }
    clo = Vector3::Min(clo, centroids[t]);
    chi = Vector3::Max(chi, centroids[t]);
  }
  nodes_[index].lo = lo;
  nodes_[index].hi = hi;
  const Vector3 extent = chi - clo;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  // Triangles with the same centroid cannot be told apart by a split, so they share one leaf
  // however many they are.
  if (end - begin <= kLeafSize || extent[axis] <= 0.0f) {
    nodes_[index].start = begin;
    nodes_[index].count = end - begin;
    return index;
  }
  const int mid = (begin + end) / 2;
  std::nth_element(slots.begin() + begin, slots.begin() + mid, slots.begin() + end,
                   [&](int a, int b) { return centroids[a][axis] < centroids[b][axis]; });
  // The left half must be built first: it then lands at index + 1, where the walks look for it.
  // Nodes are addressed by index because the recursion can move the vector's storage.
  BuildNode(slots, begin, mid, centroids);
  const int right = BuildNode(slots, mid, end, centroids);
  nodes_[index].start = right;
  nodes_[index].count = 0;
  return index;
}

bool MeshBvh::Raycast(const Ray& ray, float maxDistance, bool twoSided, Hit& hit) const {
  if (nodes_.empty()) return false;
  const Vector3 origin = ray.origin(), dir = ray.direction();
  const Vector3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
  float best = maxDistance;
  bool found = false;
  int stack[64];
  int top = 0;
  float tEnter;
  if (!RayBox(nodes_[0].lo, nodes_[0].hi, origin, inv, best, tEnter)) return false;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    // best may have shrunk since this node was pushed, so the box is tested again.
    if (!RayBox(node.lo, node.hi, origin, inv, best, tEnter)) continue;
    if (node.count > 0) {
      for (int i = node.start; i < node.start + node.count; ++i) {
        const int t = ids_[i];
        float d, u, v;
        if (shapes::RaycastTriangle(corners_[3 * t], corners_[3 * t + 1], corners_[3 * t + 2], ray, best, twoSided, d,
                                    u, v)) {
          best = d;
          found = true;
          hit.triangle = triangleIndex_[t];
          hit.distance = d;
          hit.u = u;
          hit.v = v;
        }
      }
      continue;
    }
    const int left = static_cast<int>(&node - nodes_.data()) + 1, right = node.start;
    float tl, tr;
    const bool hl = RayBox(nodes_[left].lo, nodes_[left].hi, origin, inv, best, tl);
    const bool hr = RayBox(nodes_[right].lo, nodes_[right].hi, origin, inv, best, tr);
    if (top + 2 > 64) continue;  // deeper than any tree built from a sane mesh
    // The nearer child goes on top, so it is searched first and shortens the far one.
    if (hl && hr) {
      if (tl <= tr) {
        stack[top++] = right;
        stack[top++] = left;
      } else {
        stack[top++] = left;
        stack[top++] = right;
      }
    } else if (hl) {
      stack[top++] = left;
    } else if (hr) {
      stack[top++] = right;
    }
  }
  return found;
}

// Appends to triangles without clearing it.
void MeshBvh::Query(const Bounds& box, std::vector<int>& triangles) const {
  ForEachIn(box, [&](int t) { triangles.push_back(t); });
}

void MeshBvh::Triangle(int t, Vector3& a, Vector3& b, Vector3& c) const {
  a = corners_[3 * t];
  b = corners_[3 * t + 1];
  c = corners_[3 * t + 2];
}

}  // namespace eng
