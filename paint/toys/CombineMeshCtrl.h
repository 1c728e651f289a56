#pragma once
#include <memory>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Material;
class Mesh;
}  // namespace eng

namespace Kel {

// Merges the meshes shown below its object into one mesh on the object, one sub-mesh per
// material, so that a toy of many parts can be dented or painted as one surface. The
// merged parts are hidden; the object's own renderer, if any, takes part and stays shown.
class CombineMeshCtrl : public eng::Behaviour {
  ENG_TYPE(CombineMeshCtrl, eng::Behaviour)

 public:
  void CombineMesh();

  eng::Mesh* combinedMesh() const { return m_combined.get(); }

 private:
  // What this object now draws: the merged mesh and the copies of the parts' materials.
  std::shared_ptr<eng::Mesh> m_combined;
  std::vector<std::shared_ptr<eng::Material>> m_materials;
};

}  // namespace Kel
