#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace Kel {

// One mesh deformed by a paper scroll: its filter, and once prepared by a control, the
// filter's own mesh copy, its starting vertices in the control's space and the output.
class ScrollMesh : public eng::Serializable {
  ENG_TYPE(ScrollMesh, void)

 public:
  ScrollMesh() = default;
  explicit ScrollMesh(eng::MeshFilter* filter) : filter(filter) {}

  eng::Ref<eng::MeshFilter> filter;
  eng::Ref<eng::Transform> root;  // the control that prepared it
  eng::Ref<eng::Mesh> mesh;
  std::vector<eng::Vector3> orginPositions;  // in the control's space
  std::vector<eng::Vector3> newPositions;    // in the filter's space
  // The starting vertices as the filter holds them: written back unchanged for the
  // vertices the mark line leaves alone, so those come out exactly where they started.
  std::vector<eng::Vector3> startPositions;

  bool PreparedFor(const eng::Transform* control) const { return root && root.get() == control && mesh; }
};

}  // namespace Kel
