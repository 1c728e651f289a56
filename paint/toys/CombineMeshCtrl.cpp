/*
 * Bakes the enabled renderers on and below an object into a single mesh in that object's local
 * space. CombineMesh groups sub-meshes by material, merges each group into one temporary mesh,
 * then joins those meshes as the sub-meshes of the final one. Groups, sub-meshes and material
 * copies must stay in the same order throughout, because a sub-mesh finds its material by
 * position.
 */
#include "paint/toys/CombineMeshCtrl.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "paint/toys/CombineInstanceMaterial.h"

namespace Kel {

ENG_REGISTER(CombineMeshCtrl) { b.Method("CombineMesh", &CombineMeshCtrl::CombineMesh); }

namespace {

constexpr size_t kMaxUInt16Vertices = 65535;

struct MaterialGroup {
  eng::Material* material = nullptr;
  std::vector<CombineInstanceMaterial> entries;
};

size_t VertexCount(const std::vector<eng::CombineInstance>& pieces) {
  size_t total = 0;
  for (const eng::CombineInstance& piece : pieces)
    if (piece.mesh) total += static_cast<size_t>(piece.mesh->vertexCount());
  return total;
}

// A new mesh from the pieces, with indices wide enough for every vertex it will hold.
std::shared_ptr<eng::Mesh> Merge(const std::vector<eng::CombineInstance>& pieces, bool mergeSubMeshes,
                                 bool useMatrices, bool wideIndices) {
  auto mesh = std::make_shared<eng::Mesh>();
  // Only the final merge gets as far as the count: material meshes of 40000 and 30000 vertices
  // make 70000, above 65535, so the indices become 32-bit.
  if (wideIndices || VertexCount(pieces) > kMaxUInt16Vertices) mesh->SetIndexFormat(eng::IndexFormat::UInt32);
  mesh->CombineMeshes(pieces, mergeSubMeshes, useMatrices);
  return mesh;
}

}  // namespace

void CombineMeshCtrl::CombineMesh() {
  eng::GameObject* self = gameObject();
  auto* ownRenderer = GetComponent<eng::MeshRenderer>();
  const eng::Matrix4x4 toLocal = transform()->worldToLocalMatrix();

  // Materials keep the order in which they first appear.
  std::vector<MaterialGroup> groups;
  for (eng::MeshRenderer* renderer : self->GetComponentsInChildren<eng::MeshRenderer>()) {
    if (!renderer->enabled()) continue;
    const std::vector<eng::Material*> materials = renderer->sharedMaterials();
    auto* filter = renderer->GetComponent<eng::MeshFilter>();
    eng::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    // A part skipped here or above stays active, since the hiding comes at the end of the loop
    // body.
    if (materials.empty() || !mesh) continue;
    const eng::Matrix4x4 matrix = toLocal * renderer->transform()->localToWorldMatrix();
    // Three materials on a mesh with two sub-meshes give slots 0 and 1.
    const int slots = std::min(static_cast<int>(materials.size()), mesh->subMeshCount());
    for (int i = 0; i < slots; ++i) {
      auto group = std::find_if(groups.begin(), groups.end(),
                                [&](const MaterialGroup& g) { return g.material == materials[size_t(i)]; });
      if (group == groups.end()) group = groups.insert(groups.end(), MaterialGroup{materials[size_t(i)], {}});
      group->entries.push_back({{mesh, i, matrix}, eng::Ref<eng::Material>(materials[size_t(i)]),
                                eng::Ref<eng::Mesh>(mesh)});
    }
    if (renderer != ownRenderer) renderer->gameObject()->SetActive(false);
  }

  // One mesh per material, then those as the sub-meshes of one.
  std::vector<std::shared_ptr<eng::Mesh>> perMaterial;
  std::vector<std::shared_ptr<eng::Material>> copies;
  for (const MaterialGroup& group : groups) {
    std::vector<eng::CombineInstance> pieces;
    for (const CombineInstanceMaterial& entry : group.entries) pieces.push_back(entry.combine);
    // The matrices move each piece into this object's space here, so the second merge goes without
    // them.
    perMaterial.push_back(Merge(pieces, true, true, true));
    // A null material still takes a place in the list, which keeps copies[i] matched to sub-mesh
    // i.
    std::shared_ptr<eng::Material> copy;
    if (group.material) {
      copy = std::make_shared<eng::Material>(group.material);
      copy->SetName(group.material->name());
    }
    copies.push_back(std::move(copy));
  }
  std::vector<eng::CombineInstance> parts;
  // The parts hold bare pointers, so perMaterial must live until the merge below is done.
  for (const auto& mesh : perMaterial) parts.push_back({mesh.get(), 0, eng::Matrix4x4::identity()});
  std::shared_ptr<eng::Mesh> combined = Merge(parts, false, false, false);
  combined->SetName(self->name() + " Combined");
  combined->RecalculateBounds();

  auto* filter = GetComponent<eng::MeshFilter>();
  if (!filter) filter = self->AddComponent<eng::MeshFilter>();
  filter->SetSharedMesh(combined.get());
  auto* renderer = ownRenderer ? ownRenderer : self->AddComponent<eng::MeshRenderer>();
  std::vector<eng::Material*> shown;
  for (const auto& copy : copies) shown.push_back(copy.get());
  renderer->SetSharedMaterials(shown);

  // The mesh and copies of an earlier run are let go only now, after the filter and renderer have
  // been pointed at the new ones.
  m_combined = std::move(combined);
  m_materials = std::move(copies);
}

}  // namespace Kel
