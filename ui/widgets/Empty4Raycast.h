#pragma once
#include "engine/ui/Graphic.h"

namespace Kel {

// A graphic that draws nothing and still catches pointers (an invisible touch area).
class Empty4Raycast : public eng::Graphic {
  ENG_TYPE(Empty4Raycast, eng::Graphic)

 protected:
  void OnPopulateMesh(eng::VertexHelper& vh, float) const override { vh.Clear(); }
};

}  // namespace Kel
