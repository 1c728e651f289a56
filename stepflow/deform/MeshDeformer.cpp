/*
 * Simulates a soft mesh with one damped spring per vertex. Reset copies the mesh's vertices as the
 * rest shape and clears the velocities; until it succeeds, forces and updates are ignored.
 * AddDeformingForce changes only velocities, and the next Update turns them into movement and
 * writes the result to the mesh. The three vertex arrays run in parallel and must keep the same
 * length.
 */
#include "stepflow/deform/MeshDeformer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(MeshDeformer) { MeshDeformer::DescribeFields(b); }

void MeshDeformer::DescribeFields(eng::TypeBuilder<MeshDeformer>& b) {
  b.Field("springForce", &MeshDeformer::springForce)
      .Field("damping", &MeshDeformer::damping)
      .Field("recalculateNormals", &MeshDeformer::recalculateNormals);
}

void MeshDeformer::Awake() {
  if (!GetComponent<eng::MeshFilter>()) gameObject()->AddComponent<eng::MeshFilter>();
}

void MeshDeformer::Start() { Reset(); }

void MeshDeformer::Reset() {
  // Cleared first, so leaving early without a mesh keeps the other methods idle.
  m_ready = false;
  auto* filter = GetComponent<eng::MeshFilter>();
  eng::Mesh* mesh = filter ? filter->mesh() : nullptr;
  deformingMesh = eng::Ref<eng::Mesh>(mesh);
  if (!mesh) return;
  originalVertices = mesh->vertices();
  if (recalculateNormals) mesh->RecalculateNormals();
  displacedVertices = originalVertices;
  vertexVelocities.assign(originalVertices.size(), eng::Vector3::zero());
  m_ready = true;
}

void MeshDeformer::Update() {
  if (!m_ready) return;
  // The reference may have emptied since Reset, so it is resolved again each frame.
  eng::Mesh* mesh = deformingMesh.get();
  if (!mesh) {
    m_ready = false;
    return;
  }
  if (mesh->vertexCount() != static_cast<int>(displacedVertices.size())) {
    Reset();  // the mesh was rebuilt under us: its new shape is the rest shape
    return;
  }
  uniformScale = transform()->localScale().x;
  if (uniformScale == 0) return;  // a flattened object: nothing to integrate against
  const float dt = eng::Time::deltaTime();
  // A long frame would flip the sign of the damping and make the wobble grow.
  const float keep = eng::Mathf::Max(0.0f, 1.0f - damping * dt);
  for (size_t i = 0; i < displacedVertices.size(); ++i) {
    const eng::Vector3 d = (displacedVertices[i] - originalVertices[i]) * uniformScale;
    // The spring pulls against the displacement, then damping scales the result. With damping 5, a
    // 0.02 s frame keeps 0.9 of the velocity; a 0.5 s frame would give -1.5 and is clamped to 0.
    const eng::Vector3 v = (vertexVelocities[i] - d * (springForce * dt)) * keep;
    vertexVelocities[i] = v;
    // Velocities are in scaled units, so the step is divided by the scale to return to the mesh's
    // local units.
    displacedVertices[i] += v * (dt / uniformScale);
  }
  mesh->mutableVertices() = displacedVertices;
  mesh->MarkModified();
  if (recalculateNormals) mesh->RecalculateNormals();
}

void MeshDeformer::AddDeformingForce(const eng::Vector3& point, float force) {
  if (!m_ready || force == 0) return;
  const eng::Vector3 local = transform()->InverseTransformPoint(point);
  const float dt = eng::Time::deltaTime();
  for (size_t i = 0; i < displacedVertices.size(); ++i) {
    const eng::Vector3 r = (displacedVertices[i] - local) * uniformScale;
    const float length = r.magnitude();
    if (length <= 1e-5f) continue;  // no direction to push in
    // The added 1 keeps the push finite close to the point: force 10 gives 5 at distance 1 and 1
    // at distance 3.
    const float f = force / (1 + length * length);
    vertexVelocities[i] += r / length * (f * dt);
  }
}

}  // namespace Kel
