/*
 * Makes a mesh usable for collisions and rays through a triangle tree kept in the mesh's local
 * space. Queries call Tree first, which rebuilds the cached tree if needed, then carry the region
 * or ray into local space, search there and bring the results back to world space. Moving, turning
 * or scaling the object therefore costs no rebuild. The caches are mutable and filled from const
 * methods, so even a read-only query can write to them.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(MeshCollider) { MeshCollider::DescribeFields(b); }

void MeshCollider::DescribeFields(TypeBuilder<MeshCollider>& b) { b.Field("sharedMesh", &MeshCollider::sharedMesh_); }

// The flag forces a rebuild even if the new mesh has the address and version of the old one, which
// the comparisons in Tree would miss.
void MeshCollider::SetSharedMesh(Mesh* mesh) {
  sharedMesh_ = Ref<Mesh>(mesh);
  stale_ = true;
}

void MeshCollider::OnEnable() {
  // The mesh is chosen before the base class is enabled, so whatever that does already finds it in
  // place.
  if (!sharedMesh_)
    if (auto* filter = GetComponent<MeshFilter>()) SetSharedMesh(filter->sharedMesh());
  Collider::OnEnable();
}

const MeshBvh& MeshCollider::Tree() const {
  const Mesh* mesh = sharedMesh_.get();
  if (stale_ || mesh != builtFrom_ || (mesh && mesh->version() != builtVersion_)) {
    stale_ = false;
    builtFrom_ = mesh;
    if (mesh) {
      builtVersion_ = mesh->version();
      // RaycastShape looks up corner indices by the tree's triangle number, so this copy must come
      // from the same mesh version as the tree.
      triangles_ = mesh->triangles();
      bvh_.Build(mesh->vertices(), triangles_);
    } else {
      triangles_.clear();
      bvh_.Clear();
    }
  }
  return bvh_;
}

ConvexShape MeshCollider::WorldShape() const {
  const Transform* t = transform();
  const Bounds local = Tree().bounds();
  const Matrix4x4 m = t->localToWorldMatrix();
  Vector3 axes[3];
  Vector3 half;
  const Vector3 columns[3] = {m.MultiplyVector(Vector3::right()), m.MultiplyVector(Vector3::up()),
                              m.MultiplyVector(Vector3::forward())};
  // A column's length is the scale along that axis: a half size of 0.5 under a scale of 2 becomes
  // 1.
  for (int i = 0; i < 3; ++i) {
    const float len = columns[i].magnitude();
    axes[i] = len > 0 ? columns[i] / len : Vector3::zero();
    half[i] = local.extents()[i] * len;
  }
  // Sheared or degenerate frames fall back to the axis-aligned box round the corners.
  const bool orthogonal = std::fabs(Vector3::Dot(axes[0], axes[1])) < 1e-4f &&
                          std::fabs(Vector3::Dot(axes[1], axes[2])) < 1e-4f &&
                          std::fabs(Vector3::Dot(axes[0], axes[2])) < 1e-4f;
  if (!orthogonal) {
    const Vector3 e = local.extents();
    Bounds world(m.MultiplyPoint3x4(local.center()), Vector3::zero());
    for (int i = 0; i < 8; ++i)
      world.Encapsulate(m.MultiplyPoint3x4(local.center() + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y,
                                                                    i & 4 ? e.z : -e.z)));
    const Vector3 worldAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    return ConvexShape::Box(world.center(), worldAxes, world.extents());
  }
  return ConvexShape::Box(m.MultiplyPoint3x4(local.center()), axes, half);
}

void MeshCollider::GatherShapes(const Bounds& region, std::vector<ConvexShape>& out) const {
  const MeshBvh& tree = Tree();
  if (tree.empty()) return;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  // The region's eight corners, picked by the bits of i, are boxed again in local space. Under
  // rotation this box can be larger than the region, so triangles slightly outside it may be
  // added; the caller must still test the shapes.
  Bounds local(toLocal.MultiplyPoint3x4(region.center()), Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    const Vector3 e = region.extents();
    local.Encapsulate(toLocal.MultiplyPoint3x4(
        region.center() + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z)));
  }
  tree.ForEachIn(local, [&](int id) {
    Vector3 a, b, c;
    tree.Triangle(id, a, b, c);
    out.push_back(ConvexShape::Triangle(toWorld.MultiplyPoint3x4(a), toWorld.MultiplyPoint3x4(b),
                                        toWorld.MultiplyPoint3x4(c)));
  });
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const MeshBvh& tree = Tree();
  if (tree.empty()) return false;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  const Vector3 localDirection = toLocal.MultiplyVector(ray.direction());
  const float stretch = localDirection.magnitude();  // local units per world unit along the ray
  // Distances in the tree are local: at a uniform scale of 2 stretch is 0.5, so a world limit of
  // 10 becomes 5 and a local hit at 3 is 6 in the world. A direction squashed to nearly nothing
  // would make that division meaningless.
  if (stretch < 1e-12f) return false;
  const Ray local(toLocal.MultiplyPoint3x4(ray.origin()), localDirection);
  const PhysicsWorld* world = PhysicsWorld::Find();
  const bool twoSided = world && world->queriesHitBackfaces;
  MeshBvh::Hit found;
  if (!tree.Raycast(local, maxDistance * stretch, twoSided, found)) return false;

  hit.distance = found.distance / stretch;
  hit.point = ray.GetPoint(hit.distance);
  hit.triangleIndex = found.triangle;
  const float w0 = 1 - found.u - found.v;
  hit.barycentricCoordinate = Vector3(w0, found.u, found.v);
  const int i0 = triangles_[3 * found.triangle], i1 = triangles_[3 * found.triangle + 1],
            i2 = triangles_[3 * found.triangle + 2];
  const Mesh& mesh = *sharedMesh_;
  const auto& v = mesh.vertices();
  // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
  Vector3 normal = toLocal.transpose().MultiplyVector(Vector3::Cross(v[i1] - v[i0], v[i2] - v[i0])).normalized();
  if (Vector3::Dot(normal, ray.direction()) > 0) normal = -normal;  // a back face seen from behind
  hit.normal = normal;
  auto interpolate = [&](const std::vector<Vector2>& uv) {
    // Without one coordinate per vertex the result is zero, and no index can run past the end.
    if (uv.size() != v.size()) return Vector2();
    return uv[i0] * w0 + uv[i1] * found.u + uv[i2] * found.v;
  };
  hit.textureCoord = interpolate(mesh.uv());
  hit.textureCoord2 = interpolate(mesh.uv2());
  return true;
}

}  // namespace eng
