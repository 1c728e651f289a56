/*
 * Gives painters an object's textures and its surface in world space. Surface and WorldBounds both
 * take the mesh from mesh(), then let RefreshWorldPositions bring the cached positions and box up
 * to date. The cache is rebuilt only when the mesh or the transform differs, so many dabs on a
 * still object transform its vertices once.
 */
#include "pkg/texpaint/Paintable.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/texpaint/PaintableRegistry.h"
#include "pkg/texpaint/PaintableTexture.h"

namespace pkg::texpaint {

ENG_REGISTER(Paintable) {}

Paintable::Paintable() = default;
Paintable::~Paintable() = default;

std::vector<PaintableTexture*> Paintable::Textures() const {
  std::vector<PaintableTexture*> out;
  Textures(out);
  return out;
}

void Paintable::Textures(std::vector<PaintableTexture*>& out) const {
  if (gameObject()) gameObject()->GetComponents(out);
}

PaintableTexture* Paintable::FindTexture(int slot, int group) const {
  for (PaintableTexture* t : Textures())
    if (t->Slot() == slot && (group < 0 || t->Group() == group)) return t;
  return nullptr;
}

eng::Renderer* Paintable::renderer() const { return gameObject() ? gameObject()->GetComponent<eng::Renderer>() : nullptr; }

// A mesh filter's mesh wins; the skinned renderer is asked only when there is none. The baked mesh
// belongs to this component and is overwritten by a later frame's pose.
const eng::Mesh* Paintable::mesh() {
  if (!gameObject()) return nullptr;
  if (auto* filter = gameObject()->GetComponent<eng::MeshFilter>())
    if (eng::Mesh* m = filter->sharedMesh()) return m;
  if (auto* skinned = gameObject()->GetComponent<eng::SkinnedMeshRenderer>()) {
    if (!skinned->sharedMesh()) return nullptr;
    if (!baked_) baked_ = std::make_shared<eng::Mesh>();
    // One pose per frame is enough: the dabs of a frame all see the same picture.
    if (bakedFrame_ != eng::Time::frameCount()) {
      skinned->BakeMesh(*baked_);
      bakedFrame_ = eng::Time::frameCount();
    }
    return baked_.get();
  }
  return nullptr;
}

int Paintable::SubMeshOfSlot(int slot) {
  const eng::Mesh* m = mesh();
  if (!m || m->subMeshCount() == 0) return -1;
  // With three sub-meshes, slot 5 draws sub-mesh 2.
  return slot < 0 ? -1 : std::min(slot, m->subMeshCount() - 1);
}

int Paintable::SubMeshOfTriangle(int triangle) {
  const eng::Mesh* m = mesh();
  if (!m || triangle < 0) return -1;
  size_t first = 0;
  // Triangle 5 starts at index 15. With sub-meshes of 12 and 9 indices, 15 is past the first and
  // below 12 + 9 = 21, so the answer is 1. Sub-meshes of other topologies are skipped and add
  // nothing to the running start.
  const size_t index = size_t(triangle) * 3;
  for (int i = 0; i < m->subMeshCount(); ++i) {
    if (m->GetTopology(i) != eng::MeshTopology::Triangles) continue;
    const size_t count = m->GetIndices(i).size();
    if (index < first + count) return i;
    first += count;
  }
  return -1;
}

void Paintable::RefreshWorldPositions(const eng::Mesh& m) {
  const eng::Matrix4x4 toWorld = transform()->localToWorldMatrix();
  // A skinned pose is baked into the same mesh object each time, so the pointer alone cannot
  // reveal a new pose; the version has to.
  if (worldValid_ && worldFrom_ == &m && worldVersion_ == m.version() && worldMatrix_ == toWorld &&
      world_.size() == m.vertices().size())
    return;
  const auto& local = m.vertices();
  world_.resize(local.size());
  for (size_t i = 0; i < local.size(); ++i) world_[i] = toWorld.MultiplyPoint3x4(local[i]);
  // The box is seeded with the first vertex, since starting at the world origin would stretch it
  // to there. An empty mesh gets a point at the object's origin.
  worldBounds_ = eng::Bounds(world_.empty() ? toWorld.MultiplyPoint3x4(eng::Vector3::zero()) : world_[0], eng::Vector3::zero());
  for (const eng::Vector3& p : world_) worldBounds_.Encapsulate(p);
  worldFrom_ = &m;
  worldVersion_ = m.version();
  worldMatrix_ = toWorld;
  worldValid_ = true;
}

SurfaceTriangles Paintable::Surface(int subMesh, int coord) {
  SurfaceTriangles s;
  const eng::Mesh* m = mesh();
  if (!m || subMesh < 0 || subMesh >= m->subMeshCount() || m->GetTopology(subMesh) != eng::MeshTopology::Triangles)
    return s;
  const auto& uvs = coord == 1 ? m->uv2() : m->uv();
  // Positions and coordinates are read with the same indices, so their counts must match.
  if (uvs.size() != m->vertices().size() || uvs.empty()) return s;
  RefreshWorldPositions(*m);
  const auto& indices = m->GetIndices(subMesh);
  // These pointers borrow from world_ and the mesh; the caller must not keep them past the next
  // refresh.
  s.positions = world_.data();
  s.uvs = uvs.data();
  s.vertexCount = world_.size();
  s.indices = indices.data();
  s.indexCount = indices.size();
  return s;
}

eng::Bounds Paintable::WorldBounds() {
  if (const eng::Mesh* m = mesh()) {
    RefreshWorldPositions(*m);
    return worldBounds_;
  }
  return eng::Bounds(transform()->position(), eng::Vector3::zero());
}

void Paintable::OnEnable() { PaintableRegistry::Current().Add(this); }

void Paintable::OnDisable() {
  // During shutdown the engine may already be gone, and the registry is reached through it.
  if (eng::Engine::HasCurrent()) PaintableRegistry::Current().Remove(this);
}

}  // namespace pkg::texpaint
