/*
 * Keeps the lists of virtual cameras and brains that add themselves when enabled, and runs the
 * brains from two engine hooks, one after the late updates and one in the physics step. RunBrains
 * picks the brains that belong to the current hook and works out their time step; each brain then
 * calls back into Top to learn which camera to show.
 */
#include "pkg/vcam/VCamSystem.h"

#include <algorithm>

#include "engine/object/RefList.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"

namespace pkg::vcam {

using eng::AddUnique;
using eng::RemoveItem;

VCamSystem::VCamSystem() {
  eng::Engine& engine = eng::Engine::Current();
  // Both hooks hold a plain pointer to this system, so it must stay at one address for as long as
  // the engine can call them.
  engine.AddHook(eng::FramePhase::LateUpdate, [this] { RunBrains(false); });
  engine.AddHook(eng::FramePhase::FixedStep, [this] { RunBrains(true); });
}

VCamSystem& VCamSystem::Current() { return eng::Engine::Current().Service<VCamSystem>(); }

// Null without a current engine, so callers test the result before they remove themselves.
VCamSystem* VCamSystem::Find() {
  return eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<VCamSystem>() : nullptr;
}

void VCamSystem::Add(VirtualCamera* camera) { AddUnique(cameras_, camera); }
void VCamSystem::Remove(VirtualCamera* camera) { RemoveItem(cameras_, camera); }
void VCamSystem::Add(CameraBrain* brain) { AddUnique(brains_, brain); }
void VCamSystem::Remove(CameraBrain* brain) { RemoveItem(brains_, brain); }

VirtualCamera* VCamSystem::Top() const {
  VirtualCamera* best = nullptr;
  for (const auto& r : cameras_) {
    VirtualCamera* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // Two cameras of priority 10 with stamps 3 and 7 give the one with stamp 7, whatever their
    // order in the list.
    if (!best || c->Priority() > best->Priority() ||
        (c->Priority() == best->Priority() && c->activationStamp() > best->activationStamp()))
      best = c;
  }
  return best;
}

void VCamSystem::RunBrains(bool physicsStep) {
  // A copy, as a brain may add or remove brains; made in storage kept from run to run
  // (taken for the run, so that a run inside a run makes its own).
  std::vector<eng::Ref<CameraBrain>> brains;
  brains.swap(runCopy_);
  brains.assign(brains_.begin(), brains_.end());
  for (const auto& r : brains) {
    CameraBrain* brain = r.get();
    if (!brain || !brain->isActiveAndEnabled()) continue;
    const CameraBrain::UpdateMethod method = brain->updateMethod();
    if (method == CameraBrain::UpdateMethod::ManualUpdate) continue;
    // Lets FixedUpdate brains through in the physics step only, and LateUpdate and SmartUpdate
    // brains in the other run only.
    if ((method == CameraBrain::UpdateMethod::FixedUpdate) != physicsStep) continue;
    float dt;
    if (physicsStep) {
      const float scale = eng::Time::timeScale();
      // Undoes the time scale: a 0.02 s step at scale 0.5 counts as 0.04 s. At scale 0 the plain
      // step is used, which avoids a division by zero.
      dt = brain->ignoreTimeScale() && scale > 0 ? eng::Time::fixedDeltaTime() / scale : eng::Time::fixedDeltaTime();
    } else {
      dt = brain->ignoreTimeScale() ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    }
    brain->UpdateBrain(dt);
  }
  // Clearing drops the references but keeps the storage, and the larger buffer is kept for the
  // next run.
  brains.clear();
  if (brains.capacity() > runCopy_.capacity()) runCopy_.swap(brains);
}

}  // namespace pkg::vcam
