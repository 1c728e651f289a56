/*
 * Switches a building's meshes on and off by level or by index, skipping empty entries.
 */
#include "world/houses/ConstructionItem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(ConstructionItem) { ConstructionItem::DescribeFields(b); }

void ConstructionItem::DescribeFields(eng::TypeBuilder<ConstructionItem>& b) {
  b.Field("_multi", &ConstructionItem::_multi).Field("_meshes", &ConstructionItem::_meshes);
}

void ConstructionItem::HideAllMeshes() {
  for (const eng::Ref<eng::GameObject>& mesh : _meshes)
    if (mesh) mesh->SetActive(false);
}

void ConstructionItem::MeshesVisibilityLvl(int lvl) {
  // With 4 meshes, lvl 2 shows meshes 0 and 1 of a multi model but only mesh 1 of a single one;
  // lvl 0 shows none.
  const int n = std::min(static_cast<int>(_meshes.size()), lvl);
  for (int i = 0; i < static_cast<int>(_meshes.size()); ++i)
    if (eng::GameObject* mesh = _meshes[size_t(i)].get()) mesh->SetActive(_multi ? i < n : i == n - 1);
}

// Ignores _multi; an index outside the list hides every mesh.
void ConstructionItem::MeshesVisibilityIndex(int index) {
  for (int i = 0; i < static_cast<int>(_meshes.size()); ++i)
    if (eng::GameObject* mesh = _meshes[size_t(i)].get()) mesh->SetActive(i == index);
}

}  // namespace Kel
