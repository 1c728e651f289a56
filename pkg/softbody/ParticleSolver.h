#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/softbody/Float4.h"
#include "pkg/softbody/FluidBlueprint.h"
#include "pkg/softbody/NeighbourGrid.h"
#include "pkg/softbody/SolverColliders.h"

namespace pkg::softbody {

class ParticleActor;

// One store of particles and the position-based step that moves them: fluid particles
// (a density constraint over a neighbour grid, viscosity, user-data diffusion) and the
// particles of soft bodies (shape matching) side by side, pushed apart where soft-body
// particles meet others, kept out of the engine's colliders, pulled by attachments and
// external forces. Particles live in the solver's own space (its transform, best without
// scale) and are found by solver index; actors (emitters, soft bodies) below the solver's
// object own them. A solver moves only when stepped: by a SolverFixedUpdater in the
// engine's physics step, or by calling Step.
class ParticleSolver : public eng::Behaviour {
  ENG_TYPE(ParticleSolver, eng::Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<ParticleSolver>& b);
  ParticleSolver();
  ~ParticleSolver() override;

  // World-space acceleration, (0, -9.81, 0) unless set.
  const eng::Vector3& gravity() const { return gravity_; }
  void SetGravity(const eng::Vector3& g) { gravity_ = g; }
  // Each step is split into substeps, each with this many constraint passes.
  int substeps() const { return substeps_; }
  void SetSubsteps(int n) { substeps_ = n < 1 ? 1 : n; }
  int iterations() const { return iterations_; }
  void SetIterations(int n) { iterations_ = n < 1 ? 1 : n; }
  // Share of the velocity lost per second (0 keeps it).
  float damping() const { return damping_; }
  void SetDamping(float d) { damping_ = d < 0 ? 0 : d; }
  // No particle goes faster (m/s).
  float maxVelocity() const { return maxVelocity_; }
  void SetMaxVelocity(float v) { maxVelocity_ = v < 0.001f ? 0.001f : v; }
  // Layers of the colliders the particles meet.
  int collisionLayers() const { return collisionLayers_; }
  void SetCollisionLayers(int mask) { collisionLayers_ = mask; }
  // Renderable positions lie between the last two steps, by the time since the last one.
  bool interpolation() const { return interpolation_; }
  void SetInterpolation(bool on) { interpolation_ = on; }

  // Slots handed out so far: solver indices run from 0 to this minus one, active or not.
  int particleCount() const { return int(positions_.size()); }
  int activeParticleCount() const { return int(active_.size()); }
  bool IsActive(int index) const;
  const std::vector<int>& activeParticles() const { return active_; }
  // The actor that owns a slot, or null.
  ParticleActor* ActorOf(int index) const;

  // Per-particle data by solver index, in solver space. Vectors keep w for the caller; the
  // step ignores it. External forces (newtons) act in the next step and are then cleared.
  std::vector<eng::Vector4>& positions() { return positions_; }
  const std::vector<eng::Vector4>& positions() const { return positions_; }
  const std::vector<eng::Vector4>& renderablePositions() const { return renderable_; }
  std::vector<eng::Vector4>& velocities() { return velocities_; }
  const std::vector<eng::Vector4>& velocities() const { return velocities_; }
  std::vector<eng::Vector4>& externalForces() { return externalForces_; }
  const std::vector<eng::Vector4>& externalForces() const { return externalForces_; }
  // 0 is a fixed particle.
  std::vector<float>& invMasses() { return invMasses_; }
  const std::vector<float>& invMasses() const { return invMasses_; }
  // The particle's radii along its principal axes (all three equal for round particles).
  const std::vector<eng::Vector3>& principalRadii() const { return principalRadii_; }
  std::vector<eng::Color>& colors() { return colors_; }
  const std::vector<eng::Color>& colors() const { return colors_; }
  std::vector<eng::Vector4>& userData() { return userData_; }
  const std::vector<eng::Vector4>& userData() const { return userData_; }

  // One step of dt seconds (nothing for dt <= 0), then the external forces are cleared.
  void Step(float dt);
  // Renderable positions at alpha (0 the step before the last, 1 the last) and the actors'
  // drawn state (soft-body meshes).
  void UpdateRenderState(float alpha);
  int64_t stepCount() const { return stepCount_; }
  // The colliders of the last step (for tests and tools).
  const SolverColliders& colliders() const { return colliders_; }

  // For actors: slots, their state and the step's attachment targets.
  std::vector<int> Allocate(ParticleActor* actor, int count);
  void Free(const std::vector<int>& indices);
  void Activate(int index);
  void Deactivate(int index);
  // Places a particle with a velocity (solver space), its interpolation start included.
  void PlaceParticle(int index, const eng::Vector3& position, const eng::Vector3& velocity);
  // Radius, inverse mass and fluid material (-1: a solid particle) of a slot.
  void SetParticleKind(int index, float radius, float invMass, int fluidMaterial);
  int AddFluidMaterial(const FluidBlueprint& blueprint);
  void UpdateFluidMaterial(int id, const FluidBlueprint& blueprint);
  void RemoveFluidMaterial(int id);
  // This step only: the particle follows the point rigidly / is pulled toward it.
  void Pin(int index, const eng::Vector3& target);
  void Pull(int index, const eng::Vector3& target, float stiffness);
  void AddActor(ParticleActor* actor);
  void RemoveActor(ParticleActor* actor);

  // Effective inverse masses of the running step (pinned particles count as fixed).
  const std::vector<float>& stepInvMasses() const { return w_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct FluidMaterial {
    bool used = false;
    float h = 0.1f, h2 = 0.01f;
    float poly6 = 0, spiky = 0;  // kernel factors
    float inverseRestDensity = 1;
    float relaxation = 0;  // added to the constraint's denominator
    float tensile = 0;     // strength of the anti-clumping term
    float inverseTensileBase = 0;
    float viscosity = 0, diffusion = 0;
    // What a wall at distance d (in steps of h / kWallSteps) adds to the constraint, as
    // if the fluid went on behind it, and how that changes with d.
    static constexpr int kWallSteps = 32;
    float wall[kWallSteps + 1] = {};
    float wallSlope[kWallSteps + 1] = {};
    // The wall's part of the constraint and its slope at distance d.
    void Wall(float d, float& value, float& slope) const;
  };
  struct NearWall {
    float distance;
    eng::Vector3 normal;
    eng::Vector3 from;  // where the particle was when measured
  };
  struct PinTarget {
    int index;
    eng::Vector3 target;
  };
  struct PullTarget {
    int index;
    eng::Vector3 target;
    float stiffness;
  };

  std::vector<ParticleActor*> LiveActors() const;
  void LiveActors(std::vector<ParticleActor*>& out) const;
  void Offsets(int self, const eng::Vector4& p, const int* four, Float4& dx, Float4& dy, Float4& dz, Float4& r2) const;
  void Resize(size_t count);
  void Predict(float h);
  void FindNeighbours();
  void SolveDensities();
  // Fluid corrections into delta_; false when there is no fluid. apply: each particle moves
  // by its correction and meets the colliders in the same pass (only while no particle has a
  // contact, which would read its neighbours' positions).
  bool SolveCorrections(bool apply);
  void SolvePulls(float share);
  void ApplyCorrectionsAndCollide(bool moved);
  // Where particle a (place in active_) goes: its position, with its correction when moved,
  // pushed off its contacts and out of the colliders.
  eng::Vector3 MovedAndCollided(int a, bool moved);
  void UpdateVelocities(float h);
  void ApplyViscosityAndDiffusion();

  eng::Vector3 gravity_{0.0f, -9.81f, 0.0f};
  int substeps_ = 1;
  int iterations_ = 4;
  float damping_ = 0.0f;
  float maxVelocity_ = 50.0f;
  int collisionLayers_ = ~0;
  bool interpolation_ = true;

  std::vector<eng::Ref<ParticleActor>> actors_;
  // The live actors of the running step and of the render-state update, kept for their room.
  std::vector<ParticleActor*> stepActors_, renderActors_;
  std::vector<FluidMaterial> materials_;
  int64_t stepCount_ = 0;
  eng::Vector3 gravityLocal_;
  bool anyFluid_ = false;

  // Slots.
  std::vector<eng::Vector4> positions_, renderable_, velocities_, externalForces_, userData_;
  std::vector<eng::Vector4> prev_;       // at the start of the substep
  std::vector<eng::Vector4> stepStart_;  // at the start of the step (interpolation)
  std::vector<float> invMasses_, w_;
  std::vector<eng::Vector3> principalRadii_;
  std::vector<eng::Color> colors_;
  std::vector<ParticleActor*> owner_;
  std::vector<int> material_;    // fluid material, -1 for solid particles
  std::vector<int> activeSlot_;  // place in active_, -1 when inactive
  std::vector<int> freeSlots_;
  std::vector<int> active_;
  std::vector<int> sortedMaterial_;  // material_ by place in active_, for the neighbour search

  // Step scratch, by solver index or by place in active_.
  // Cell-ordered copies of the positions and the fluid constraints' λ (by place in active_),
  // one past the end far from everything.
  std::vector<float> sx_, sy_, sz_, sl_;
  // The density pass's offsets to each fluid row's neighbours (x, y, z and squared distance,
  // four neighbours at a time), which the correction pass of the same positions reads back.
  std::vector<float> pairOffsets_;
  std::vector<eng::Vector3> delta_;
  std::vector<eng::Vector4> nextVelocity_, nextUserData_;
  std::vector<eng::Vector4> nextPosition_;  // a pass that reads its neighbours writes here first
  std::vector<eng::Vector3> contactPush_;
  std::vector<float> contactFriction_;
  // Fixed-size rows by place in active_. A fluid row holds its fluid neighbours' places, then
  // those of the solid ones that count in its density.
  std::vector<int> fluidNeighbours_, contactNeighbours_;
  std::vector<uint8_t> fluidCount_, densityCount_, contactCount_;
  bool anyContacts_ = false;
  // The collider walls near each fluid particle (fixed-size rows), measured once a substep.
  std::vector<NearWall> walls_;
  std::vector<uint8_t> wallCount_;
  // How far each particle was from every collider when its neighbours were searched, and
  // where it was then: the collider passes leave out those that cannot have reached one.
  std::vector<float> clearance_;
  std::vector<eng::Vector3> searchFrom_;
  float colliderMargin_ = 0;
  std::vector<PinTarget> pins_;
  std::vector<PullTarget> pulls_;
  NeighbourGrid grid_;
  SolverColliders colliders_;
};

}  // namespace pkg::softbody
