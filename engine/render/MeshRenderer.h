#pragma once
#include "engine/render/Renderer.h"

namespace eng {

// Draws the MeshFilter's mesh on the same object: sub-mesh i with material i; extra
// materials draw the last sub-mesh again.
class MeshRenderer : public Renderer {
  ENG_TYPE(MeshRenderer, Renderer)

 public:
  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, DrawList& list) override;
};

}  // namespace eng
