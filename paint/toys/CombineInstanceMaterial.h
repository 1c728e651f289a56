#pragma once
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Kel {

// One sub-mesh to merge, with the material it is drawn with and the mesh it comes from.
struct CombineInstanceMaterial {
  eng::CombineInstance combine;
  eng::Ref<eng::Material> material;
  eng::Ref<eng::Mesh> sharedMesh;
};

}  // namespace Kel
