/*
 * Turns a mesh or raw geometry into draw requests and puts them in drawing order. AddMesh points a
 * DrawItem at the mesh's own arrays and hands it to AddGeometry, which fills the constants from
 * `base` and appends one request per drawable pass. So `base` must be set before the adds, and
 * Sort comes after them. Sort rearranges `requests` itself, so an index into it taken earlier may
 * then name another draw.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace eng {

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Matrix4x4& model, const Material* material,
                       int sortingLayer, int sortingOrder, int pass, const Adjust& adjust) {
  if (subMesh < 0 || subMesh >= mesh.subMeshCount() || mesh.GetTopology(subMesh) != MeshTopology::Triangles) return;
  const auto& indices = mesh.GetIndices(subMesh);
  const int n = mesh.vertexCount();
  if (indices.size() < 3 || n == 0) return;
  DrawItem g;
  g.positions = mesh.vertices().data();
  // An optional array is used only when it has exactly one entry per vertex. Otherwise its pointer
  // is null, so a partial array is never read past its end.
  g.normals = mesh.normals().size() == size_t(n) ? mesh.normals().data() : nullptr;
  g.tangents = mesh.tangents().size() == size_t(n) ? mesh.tangents().data() : nullptr;
  g.uv = mesh.uv().size() == size_t(n) ? mesh.uv().data() : nullptr;
  g.uv2 = mesh.uv2().size() == size_t(n) ? mesh.uv2().data() : nullptr;
  g.colors = mesh.colors().size() == size_t(n) ? mesh.colors().data() : nullptr;
  g.vertexCount = n;
  g.indices = indices.data();
  g.indexCount = int(indices.size());
  AddGeometry(g, model, material, sortingLayer, sortingOrder, pass, adjust);
}

void DrawList::AddGeometry(const DrawItem& geometry, const Matrix4x4& model, const Material* material,
                           int sortingLayer, int sortingOrder, int pass, const Adjust& adjust) {
  Shader* shader = material ? material->shader() : nullptr;
  if (!shader || shader->passCount() == 0) shader = Shader::ErrorShader();
  if (!shader) return;
  DrawConstants c = base;
  c.model = model;
  c.modelViewProjection = base.viewProjection * model;
  // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the
  // normal (1, 1, 0) becomes (0.5, 1, 0).
  c.normalMatrix = model.inverse().transpose();
  c.material = material;
  const Vector3 center = model.GetPosition();
  // The squared distance gives the same order as the distance without a square root. It is
  // measured to the model's origin, not to its nearest point.
  const float distance = (center - base.cameraPosition).sqrMagnitude();
  // When the error shader stands in, its own queue applies, not the material's.
  const int queue = material && material->shader() == shader ? material->renderQueue() : shader->renderQueue();
  // A negative determinant, as from scale (-1, 1, 1), reverses the triangles' winding.
  const bool mirrored = model.determinant() < 0.0f;
  for (int p = 0; p < shader->passCount(); ++p) {
    if (pass >= 0 && p != pass) continue;
    const ShaderPass* sp = shader->pass(p);
    if (!sp->drawable()) continue;
    DrawRequest r;
    r.item = geometry;
    r.item.pass = sp;
    r.item.constants = c;
    r.item.mirrored = mirrored;
    // Each pass starts from a fresh copy of `c`, so what one bind writes does not reach the next
    // pass. `adjust` runs last and can override the bind.
    if (sp->bind && material) sp->bind(*material, r.item.constants);
    if (adjust) adjust(r.item.constants);
    r.queue = queue;
    r.sortingLayer = sortingLayer;
    r.sortingOrder = sortingOrder;
    r.distance = distance;
    r.sequence = int(requests.size());
    requests.push_back(std::move(r));
  }
}

void DrawList::Sort() {
  // Sorts indices (the sequence, then the place, break ties: the order is the stable one)
  // and moves the requests once.
  const size_t n = requests.size();
  order_.resize(n);
  for (size_t i = 0; i < n; ++i) order_[i] = uint32_t(i);
  std::sort(order_.begin(), order_.end(), [this](uint32_t ia, uint32_t ib) {
    const DrawRequest& a = requests[ia];
    const DrawRequest& b = requests[ib];
    if (a.queue != b.queue) return a.queue < b.queue;
    // A distance that is not a number sorts as the farthest, so the order stays strict.
    const float da = std::isnan(a.distance) ? INFINITY : a.distance;
    const float db = std::isnan(b.distance) ? INFINITY : b.distance;
    if (a.queue >= RenderQueue::kTransparentFrom) {
      if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      if (da != db) return da > db;
    } else {
      if (da != db) return da < db;
    }
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
    return ia < ib;
  });
  // Moving into the scratch list and swapping keeps the storage of both vectors for the next sort.
  sorted_.clear();
  sorted_.reserve(n);
  for (uint32_t i : order_) sorted_.push_back(std::move(requests[i]));
  requests.swap(sorted_);
}

}  // namespace eng
