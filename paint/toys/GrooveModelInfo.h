#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace Kel {

// The meshes of one groove-box model: its base box, its shell and its key.
class GrooveModelInfo : public eng::Serializable {
  ENG_TYPE(GrooveModelInfo, void)

 public:
  std::string name;
  eng::Ref<eng::Mesh> meshBase;
  eng::Ref<eng::Mesh> meshShell;
  eng::Ref<eng::Mesh> meshKey;
};

}  // namespace Kel
