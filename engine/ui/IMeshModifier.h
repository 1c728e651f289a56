#pragma once

namespace eng {

class VertexHelper;

// A component that changes the geometry of the graphic on its object after the graphic
// built it (colour gradients, outlines). It calls the graphic's SetVerticesDirty when its
// own settings change.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) const = 0;
};

}  // namespace eng
