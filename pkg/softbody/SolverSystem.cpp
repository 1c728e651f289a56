/*
 * Drives the solvers from two engine hooks: the fixed step asks each active updater for its
 * solvers and steps them, and the late update hands each active solver a blend factor for
 * rendering. Both loops walk copies of the registered lists, so entries may come or go while they
 * run.
 */
#include "pkg/softbody/SolverSystem.h"

#include <algorithm>

#include "engine/object/RefList.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SolverFixedUpdater.h"

namespace pkg::softbody {

using eng::AddUnique;
using eng::RemoveItem;

SolverSystem::SolverSystem() {
  eng::Engine& engine = eng::Engine::Current();
  engine.AddHook(eng::FramePhase::FixedStep, [this] { FixedStep(); });
  engine.AddHook(eng::FramePhase::LateUpdate, [this] { UpdateRenderState(); });
}

SolverSystem& SolverSystem::Current() { return eng::Engine::Current().Service<SolverSystem>(); }

SolverSystem* SolverSystem::Find() {
  return eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<SolverSystem>() : nullptr;
}

void SolverSystem::Add(ParticleSolver* solver) { AddUnique(solvers_, solver); }
void SolverSystem::Remove(ParticleSolver* solver) { RemoveItem(solvers_, solver); }
void SolverSystem::Add(SolverFixedUpdater* updater) { AddUnique(updaters_, updater); }
void SolverSystem::Remove(SolverFixedUpdater* updater) { RemoveItem(updaters_, updater); }

void SolverSystem::FixedStep() {
  const float dt = eng::Time::fixedDeltaTime();
  std::vector<eng::Ref<SolverFixedUpdater>>& updaters = updatersCalled_;
  updaters = updaters_;  // a step may enable or disable components
  std::vector<ParticleSolver*>& stepped = stepped_;
  // Cleared once per fixed step, not per updater, so the search below also finds solvers stepped
  // for earlier updaters.
  stepped.clear();
  for (const auto& r : updaters) {
    SolverFixedUpdater* updater = r.get();
    // The copy can still hold an updater that an earlier solver's step disabled, so its state is
    // checked just before use.
    if (!updater || !updater->isActiveAndEnabled()) continue;
    std::vector<ParticleSolver*>& solvers = solversOfUpdater_;
    solvers.clear();
    updater->SteppedSolvers(solvers);
    for (ParticleSolver* solver : solvers) {
      // A solver named by two updaters still steps once.
      if (std::find(stepped.begin(), stepped.end(), solver) != stepped.end()) continue;
      stepped.push_back(solver);
      if (solver->isActiveAndEnabled()) solver->Step(dt);
    }
  }
  updaters.clear();
  solversOfUpdater_.clear();
  stepped.clear();
}

void SolverSystem::UpdateRenderState() {
  const float step = eng::Time::fixedDeltaTime();
  // The fraction of a fixed step passed since the last one: step 0.02, time 1.015 and fixedTime
  // 1.0 give 0.75. A step of zero gives 1 instead of a division by zero.
  const float alpha = step > 0 ? (eng::Time::time() - eng::Time::fixedTime()) / step : 1.0f;
  std::vector<eng::Ref<ParticleSolver>>& solvers = solversCalled_;
  solvers = solvers_;
  for (const auto& r : solvers)
    if (ParticleSolver* solver = r.get(); solver && solver->isActiveAndEnabled()) solver->UpdateRenderState(alpha);
  solvers.clear();
}

}  // namespace pkg::softbody
