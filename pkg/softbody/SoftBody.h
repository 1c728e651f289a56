#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "pkg/softbody/Matrix3.h"
#include "pkg/softbody/ParticleActor.h"
#include "pkg/softbody/SoftBodyBlueprint.h"

namespace eng {
class Mesh;
}

namespace pkg::softbody {

// A squishy body made of solver particles sampled from a mesh and kept in shape by
// matching overlapping clusters to their rest shape: each local cluster's goal is its best
// rotation blended with its own volume-keeping stretch (linearDeformation), so a squeezed
// body squashes, bulges sideways and springs back, while the whole body's best rigid fit
// (a heavier goal) keeps it from slumping apart under its weight. Plasticity, when on, lets clusters that
// are bent past plasticYield take part of the bend as their new rest shape.
//
// The mesh (sourceMesh, else the MeshFilter's mesh on this object) is skinned to the
// particles: the filter shows a deformed copy. While the body simulates, its transform
// follows the particles (centre and rotation), so children ride along; moving the transform
// from outside carries the particles with it. Enabling places the particles in the rest
// shape at the transform; disabled, the mesh shows the rest shape wherever the transform is.
class SoftBody : public ParticleActor {
  ENG_TYPE(SoftBody, ParticleActor)

 public:
  static void DescribeFields(eng::TypeBuilder<SoftBody>& b);
  SoftBody();
  ~SoftBody() override;

  eng::Mesh* sourceMesh() const { return sourceMesh_.get(); }
  void SetSourceMesh(eng::Mesh* mesh) { sourceMesh_ = eng::Ref<eng::Mesh>(mesh); }
  float particleSpacing() const { return particleSpacing_; }
  void SetParticleSpacing(float s) { particleSpacing_ = s < 0.001f ? 0.001f : s; }
  SoftBodySampling sampling() const { return sampling_; }
  void SetSampling(SoftBodySampling s) { sampling_ = s; }
  float clusterRadius() const { return clusterRadius_; }
  void SetClusterRadius(float spacings) { clusterRadius_ = spacings < 1 ? 1 : spacings; }
  std::vector<ParticleGroupRegion>& particleGroups() { return particleGroups_; }
  // 0..1: share of the way to the clusters' goals per step.
  float stiffness() const { return stiffness_; }
  void SetStiffness(float s) { stiffness_ = s < 0 ? 0 : (s > 1 ? 1 : s); }
  // 0..1: how much clusters stretch (keeping their volume) instead of staying rigid.
  float linearDeformation() const { return linearDeformation_; }
  void SetLinearDeformation(float b) { linearDeformation_ = b < 0 ? 0 : (b > 1 ? 1 : b); }
  float plasticYield() const { return plasticYield_; }
  void SetPlasticYield(float y) { plasticYield_ = y < 0 ? 0 : y; }
  // 0..1 per step: how fast a bend past the yield becomes the rest shape (0: no plasticity).
  float plasticCreep() const { return plasticCreep_; }
  void SetPlasticCreep(float c) { plasticCreep_ = c < 0 ? 0 : (c > 1 ? 1 : c); }
  // 0..1 per step: how fast a plastic bend goes back to the made shape.
  float plasticRecovery() const { return plasticRecovery_; }
  void SetPlasticRecovery(float r) { plasticRecovery_ = r < 0 ? 0 : (r > 1 ? 1 : r); }
  // Largest plastic change of a rest position, in cluster radii.
  float maxDeformation() const { return maxDeformation_; }
  void SetMaxDeformation(float d) { maxDeformation_ = d < 0 ? 0 : d; }
  // Kilograms, shared by the particles.
  float mass() const { return mass_; }
  void SetMass(float m) { mass_ = m < 1e-6f ? 1e-6f : m; }
  // Share of the particles' velocity lost per second.
  float damping() const { return damping_; }
  void SetDamping(float d) { damping_ = d < 0 ? 0 : d; }

  // The blueprint in use (made from the mesh when first enabled unless given before).
  const std::shared_ptr<const SoftBodyBlueprint>& blueprint() const { return blueprint_; }
  void SetBlueprint(std::shared_ptr<const SoftBodyBlueprint> blueprint) { blueprint_ = std::move(blueprint); }
  std::vector<int> GroupParticles(const std::string& group) const override;
  // The mesh the filter shows (null before the body is first enabled).
  eng::Mesh* deformedMesh() const { return deformed_.get(); }
  // The particles' centre and best-fit rotation in solver space, as of the last step.
  const eng::Vector3& centre() const { return centre_; }
  const eng::Quaternion& rotation() const { return rotation_; }
  // Back to the rest shape at the transform, at rest.
  void ResetParticles();

  void BeginStep(float dt) override;
  void SolveConstraints(int passesPerStep) override;
  void EndStep(float dt) override;
  void UpdateRenderState() override;
  void OnDestroy() override;

 protected:
  bool Load(ParticleSolver& solver) override;
  void Activated(ParticleSolver& solver) override;
  void Deactivated(ParticleSolver& solver) override;

 private:
  struct Cluster {
    int begin = 0, end = 0;  // its members in the flat member arrays
    eng::Vector3 restCentre;
    Matrix3 inverseRestShape;  // (Σ q qᵀ)⁻¹
    bool invertible = false;
    eng::Quaternion rotation;
  };
  // The body's placement in solver space (rotation and position, scale left out).
  void PoseInSolver(eng::Vector3& position, eng::Quaternion& rotation) const;
  void FitFrame();
  void WriteTransform();
  void Plasticity();
  void RestoreRestMesh();
  void UpdateRestShape(Cluster& c);

  eng::Ref<eng::Mesh> sourceMesh_;
  float particleSpacing_ = 0.05f;
  SoftBodySampling sampling_ = SoftBodySampling::Volume;
  float clusterRadius_ = 2.0f;
  std::vector<ParticleGroupRegion> particleGroups_;
  float stiffness_ = 0.7f;
  float linearDeformation_ = 0.5f;
  float plasticYield_ = 0.1f;
  float plasticCreep_ = 0.0f;
  float plasticRecovery_ = 0.0f;
  float maxDeformation_ = 0.5f;
  float mass_ = 1.0f;
  float damping_ = 2.0f;

  std::shared_ptr<const SoftBodyBlueprint> blueprint_;
  eng::Vector3 scale_{1, 1, 1};
  std::vector<eng::Vector3> rest_;  // rest positions scaled to the body, body axes
  eng::Vector3 restCentroid_;
  std::vector<Cluster> clusters_;
  std::vector<int> memberParticle_;         // actor index
  std::vector<eng::Vector3> memberOffset_;  // rest offset from the cluster's rest centre
  std::vector<eng::Vector3> memberMade_;    // the offset as made, for plastic recovery
  std::vector<eng::Vector3> memberGoal_;
  std::vector<float> memberWeight_;
  std::vector<int> particleMemberStart_, particleMembers_;  // particle -> its members
  eng::Vector3 centre_;
  eng::Quaternion rotation_;
  eng::Vector3 lastPosition_;  // the pose written last (solver space), to see outside moves
  eng::Quaternion lastRotation_;
  bool posed_ = false;

  eng::Ref<eng::Mesh> filterMesh_;  // what the filter showed before
  std::shared_ptr<eng::Mesh> deformed_;
  std::vector<eng::Vector3> restVertices_, restNormals_;  // scaled to the body
  std::vector<Matrix3> turns_;                            // UpdateRenderState's, kept for its room
};

}  // namespace pkg::softbody
