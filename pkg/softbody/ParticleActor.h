#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Behaviour.h"

namespace pkg::softbody {

class ParticleAttachment;
class ParticleSolver;

// Something made of a solver's particles: an emitter or a soft body. It belongs to the
// solver on its own object or the nearest ancestor, takes its slots when first enabled,
// simulates while enabled and hands the slots back when destroyed. Attachments on its
// object hold groups of its particles.
class ParticleActor : public eng::Behaviour {
  ENG_TYPE(ParticleActor, eng::Behaviour)

 public:
  ParticleSolver* solver() const;
  // The actor's particles (solver indices), active or not; actor indices index this list.
  const std::vector<int>& solverIndices() const { return solverIndices_; }
  int activeParticleCount() const;
  // It has its particles: false before it was first enabled and when it had nothing to make
  // them from (a soft body without a mesh).
  bool isLoaded() const { return loaded_; }
  // Actor indices of a named group; every particle for an empty name, none for an unknown one.
  virtual std::vector<int> GroupParticles(const std::string& group) const;
  // World-space push on all active particles: forces and accelerations act in the next step
  // (spread by mass), impulses and velocity changes at once.
  void AddForce(const eng::Vector3& force, eng::ForceMode mode = eng::ForceMode::Force);
  // Grows whenever the particles are placed anew, so attachments bind again.
  int64_t placement() const { return placement_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the solver, in this order, while the actor is enabled.
  virtual void BeginStep(float dt);
  virtual void SolveConstraints(int passesPerStep) { (void)passesPerStep; }
  virtual void EndStep(float dt) { (void)dt; }
  virtual void UpdateRenderState() {}
  // The solver is going: forget its slots.
  void DropSolver();

 protected:
  // Takes the slots and sets the particles' kind; false when there is nothing to make.
  virtual bool Load(ParticleSolver& solver) = 0;
  // Enabled: place and activate particles. Disabled: deactivate them.
  virtual void Activated(ParticleSolver& solver) = 0;
  virtual void Deactivated(ParticleSolver& solver);
  // Slots are about to be given back.
  virtual void Unloaded(ParticleSolver& solver) { (void)solver; }
  void MarkPlaced() { ++placement_; }

  std::vector<int> solverIndices_;

 private:
  void ApplyAttachments(ParticleSolver& solver);

  eng::Ref<ParticleSolver> solver_;
  std::vector<ParticleAttachment*> attachments_;  // ApplyAttachments' list, kept for its room
  bool loaded_ = false;
  int64_t placement_ = 0;
};

}  // namespace pkg::softbody
