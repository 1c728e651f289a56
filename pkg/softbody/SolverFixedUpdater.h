#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace pkg::softbody {

class ParticleSolver;

// Steps solvers in the engine's physics step while enabled; disabled, they freeze. It steps
// the solvers of its list, or, when the list is empty, those on its object and below.
class SolverFixedUpdater : public eng::Behaviour {
  ENG_TYPE(SolverFixedUpdater, eng::Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<SolverFixedUpdater>& b);

  std::vector<eng::Ref<ParticleSolver>>& solvers() { return solvers_; }
  void AddSolver(ParticleSolver* solver);
  // Appends the solvers it steps to `out`.
  void SteppedSolvers(std::vector<ParticleSolver*>& out) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<eng::Ref<ParticleSolver>> solvers_;
};

}  // namespace pkg::softbody
