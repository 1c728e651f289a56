#pragma once
#include <memory>

#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

class Mesh;

// Holds the mesh a MeshRenderer draws. mesh() gives this object its own copy of the
// shared mesh on first use, so edits through it leave the shared asset alone.
class MeshFilter : public Component {
  ENG_TYPE(MeshFilter, Component)

 public:
  static void DescribeFields(TypeBuilder<MeshFilter>& b);

  Mesh* sharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(Mesh* mesh);
  Mesh* mesh();
  // Makes the given mesh this object's own (no copy).
  void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

 private:
  Ref<Mesh> sharedMesh_;
  std::shared_ptr<Mesh> instance_;
};

}  // namespace eng
