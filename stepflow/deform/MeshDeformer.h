#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Mesh;
}

namespace Kel {

// Dents the object's mesh under forces at points and lets a damped spring pull every vertex
// back to its rest shape, frame by frame. It works on the object's own mesh instance (a
// mesh filter is added when missing) and takes the rest shape when it starts or on Reset.
class MeshDeformer : public eng::Behaviour {
  ENG_TYPE(MeshDeformer, eng::Behaviour)

 public:
  float springForce = 20.0f;
  float damping = 5.0f;  // share of velocity lost per second
  bool recalculateNormals = true;

  eng::Ref<eng::Mesh> deformingMesh;
  std::vector<eng::Vector3> originalVertices;
  std::vector<eng::Vector3> displacedVertices;
  std::vector<eng::Vector3> vertexVelocities;
  float uniformScale = 1.0f;

  // Pushes the vertices away from a world point; the push fades with the distance squared.
  void AddDeformingForce(const eng::Vector3& point, float force);
  // The mesh as it is now becomes the rest shape; velocities start from zero.
  void Reset();
  bool ready() const { return m_ready; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void DescribeFields(eng::TypeBuilder<MeshDeformer>& b);

 private:
  bool m_ready = false;
};

}  // namespace Kel
