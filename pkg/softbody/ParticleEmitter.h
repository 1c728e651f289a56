#pragma once
#include <vector>

#include "pkg/softbody/EmitterShape.h"
#include "pkg/softbody/FluidBlueprint.h"
#include "pkg/softbody/ParticleActor.h"

namespace pkg::softbody {

// Pours fluid particles into its solver: a stream from every point of its shape (on its own
// object or a child; without one, from its own origin along its +z), leaving at `speed`
// metres per second, one particle per spacing travelled, so the rate follows the speed (0
// stops the stream). Particles start with the blueprint's user data and colour (the shape's
// colour instead when the emitter takes it from the shape), live `lifespan` seconds (0: for
// ever) and stop coming once `capacity` are alive.
class ParticleEmitter : public ParticleActor {
  ENG_TYPE(ParticleEmitter, ParticleActor)

 public:
  static void DescribeFields(eng::TypeBuilder<ParticleEmitter>& b);

  const FluidBlueprint& blueprint() const { return blueprint_; }
  // Changes act on the next particles; the capacity counts when first enabled.
  FluidBlueprint& mutableBlueprint() { return blueprint_; }
  void SetBlueprint(const FluidBlueprint& blueprint) { blueprint_ = blueprint; }
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
  float lifespan() const { return lifespan_; }
  void SetLifespan(float seconds) { lifespan_ = seconds < 0 ? 0 : seconds; }
  // Spread of the starting velocity, m/s.
  float randomVelocity() const { return randomVelocity_; }
  void SetRandomVelocity(float v) { randomVelocity_ = v < 0 ? 0 : v; }
  bool useShapeColor() const { return useShapeColor_; }
  void SetUseShapeColor(bool use) { useShapeColor_ = use; }

  EmitterShape* shape() const;
  int particleCapacity() const { return int(solverIndices_.size()); }
  // Solver indices of the living particles, oldest first.
  const std::vector<int>& ActiveParticles() const { return alive_; }
  // Particles per second at the current speed.
  float EmissionRate() const;
  // Removes every living particle.
  void KillAll();
  // One particle now at a solver-space point, as the stream would make it; false when the
  // emitter is full or not enabled.
  bool EmitParticle(const eng::Vector3& position, const eng::Vector3& velocity);

  void BeginStep(float dt) override;

 protected:
  bool Load(ParticleSolver& solver) override;
  void Activated(ParticleSolver& solver) override;
  void Deactivated(ParticleSolver& solver) override;
  void Unloaded(ParticleSolver& solver) override;

 private:
  void Emit(ParticleSolver& solver, float dt);
  void Spawn(ParticleSolver& solver, const eng::Vector3& position, const eng::Vector3& velocity, float age);
  void Age(ParticleSolver& solver, float dt);

  FluidBlueprint blueprint_;
  float speed_ = 0.0f;
  float lifespan_ = 0.0f;
  float randomVelocity_ = 0.0f;
  bool useShapeColor_ = true;

  int material_ = -1;
  std::vector<int> free_;        // solver indices not alive, the next one last
  std::vector<int> alive_;       // oldest first
  std::vector<float> age_;       // by actor index
  std::vector<int> actorIndex_;  // solver index -> actor index, for this emitter's slots
  std::vector<EmitterShape::EmitPoint> points_;
  std::vector<float> travelled_;  // per point, since its last particle
  float pointsSpacing_ = -1;
  uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace pkg::softbody
