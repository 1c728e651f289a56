#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace Kel {

// A preset colour for one material slot of a toy's renderer.
class MatColor : public eng::Serializable {
  ENG_TYPE(MatColor, void)

 public:
  int matIndex = 0;
  eng::Color matColor = eng::Color::white();
  eng::Ref<eng::MeshRenderer> mRenderer;  // whose materials the authoring lists
};

}  // namespace Kel
