#pragma once
#include <vector>

#include "engine/object/Ref.h"

namespace pkg::softbody {

class ParticleSolver;
class SolverFixedUpdater;

// The enabled solvers and fixed-step updaters of one engine (an engine service): the
// updaters step their solvers in the physics step, after every FixedUpdate (so forces
// written there act in the same step), and every frame after LateUpdate each solver's
// renderable positions and meshes catch up with the time since its last step.
class SolverSystem {
 public:
  SolverSystem();  // joins the current engine's frame
  static SolverSystem& Current();
  static SolverSystem* Find();

  void Add(ParticleSolver* solver);
  void Remove(ParticleSolver* solver);
  void Add(SolverFixedUpdater* updater);
  void Remove(SolverFixedUpdater* updater);

 private:
  void FixedStep();
  void UpdateRenderState();

  std::vector<eng::Ref<ParticleSolver>> solvers_;
  std::vector<eng::Ref<SolverFixedUpdater>> updaters_;
  // Kept across frames for their room only; emptied after each use.
  std::vector<eng::Ref<ParticleSolver>> solversCalled_;
  std::vector<eng::Ref<SolverFixedUpdater>> updatersCalled_;
  std::vector<ParticleSolver*> solversOfUpdater_, stepped_;
};

}  // namespace pkg::softbody
