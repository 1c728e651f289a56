/*
 * Holds the solvers one updater drives and enrols the updater in the engine's SolverSystem while
 * it is enabled; the system asks SteppedSolvers for them in its fixed step.
 */
#include "pkg/softbody/SolverFixedUpdater.h"

#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SolverSystem.h"

namespace pkg::softbody {

ENG_REGISTER(SolverFixedUpdater) { SolverFixedUpdater::DescribeFields(b); }

void SolverFixedUpdater::DescribeFields(eng::TypeBuilder<SolverFixedUpdater>& b) {
  b.Field("solvers", &SolverFixedUpdater::solvers_);
}

void SolverFixedUpdater::AddSolver(ParticleSolver* solver) {
  for (const auto& r : solvers_)
    if (r.get() == solver) return;
  solvers_.emplace_back(solver);
}

void SolverFixedUpdater::SteppedSolvers(std::vector<ParticleSolver*>& out) const {
  for (const auto& r : solvers_)
    if (ParticleSolver* s = r.get()) out.push_back(s);
  // The fallback looks at the list itself, so a list whose references have all gone null steps
  // nothing.
  if (solvers_.empty() && gameObject()) gameObject()->GetComponentsInChildren(false, out);
}

void SolverFixedUpdater::OnEnable() { SolverSystem::Current().Add(this); }

void SolverFixedUpdater::OnDisable() {
  if (SolverSystem* system = SolverSystem::Find()) system->Remove(this);
}

}  // namespace pkg::softbody
