#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(MeshRenderer) {}

namespace {
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 c = m.MultiplyPoint3x4(local.center());
  const Vector3 e = local.extents();
  Vector3 ext;
  for (int r = 0; r < 3; ++r)
    ext[r] = std::fabs(m(r, 0)) * e.x + std::fabs(m(r, 1)) * e.y + std::fabs(m(r, 2)) * e.z;
  return Bounds(c, ext * 2.0f);
}
}  // namespace

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh) return Bounds(transform()->position(), Vector3::zero());
  return TransformBounds(mesh->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::CollectDraws(const Camera&, DrawList& list) {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh || mesh->subMeshCount() == 0) return;
  const Matrix4x4 model = transform()->localToWorldMatrix();
  const size_t slots = std::max(materialCount(), size_t(1));
  for (size_t i = 0; i < slots; ++i) {
    const int sub = std::min(int(i), mesh->subMeshCount() - 1);
    list.AddMesh(*mesh, sub, model, MaterialAt(i), sortingLayerID(), sortingOrder());
  }
}

}  // namespace eng
