#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
}

namespace Kel {

// A building's model as a set of meshes: a multi model shows them stage by stage, a single
// model shows one of them.
class ConstructionItem : public eng::Behaviour {
  ENG_TYPE(ConstructionItem, eng::Behaviour)

 public:
  bool _multi = false;
  std::vector<eng::Ref<eng::GameObject>> _meshes;

  void HideAllMeshes();
  // n = min(mesh count, lvl): a multi model shows meshes 0..n-1, a single one mesh n-1.
  void MeshesVisibilityLvl(int lvl);
  void MeshesVisibilityIndex(int index);

  static void DescribeFields(eng::TypeBuilder<ConstructionItem>& b);
};

}  // namespace Kel
