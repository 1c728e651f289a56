/*
 * Turns the picker's finger events into spring forces on solver particles. While enabled it
 * listens to the picker and keeps the latest event of each finger in pickArgDic; a release erases
 * the entry. FixedUpdate reads that map and writes one external force per held particle, so events
 * and physics steps need not come at the same rate.
 */
#include "paint/picker/ParticleFingerDragger.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "paint/picker/ParticleFingerPicker.h"
#include "pkg/softbody/ParticlePicker.h"
#include "pkg/softbody/ParticleSolver.h"

namespace Kel {

ENG_REGISTER(ParticleFingerDragger) {
  b.Field("springStiffness", &ParticleFingerDragger::springStiffness)
      .Field("springDamping", &ParticleFingerDragger::springDamping)
      .Field("drawSpring", &ParticleFingerDragger::drawSpring);
}

void ParticleFingerDragger::OnEnable() {
  lineRenderer = eng::Ref<eng::LineRenderer>(GetComponent<eng::LineRenderer>());
  picker = eng::Ref<ParticleFingerPicker>(GetComponent<ParticleFingerPicker>());
  // Holds from before a disable are dropped here, since their releases may have gone unheard.
  pickArgDic.clear();
  ParticleFingerPicker* p = picker.get();
  if (!p) return;
  auto keep = [this](const ParticleFingerEventArgs& args) { pickArgDic[args.fingerId] = args; };
  pickedListener_ = p->OnParticlePicked.AddListener(keep);
  draggedListener_ = p->OnParticleDragged.AddListener(keep);
  releasedListener_ =
      p->OnParticleReleased.AddListener([this](const ParticleFingerEventArgs& args) { pickArgDic.erase(args.fingerId); });
  tagListener_ = p->OnPickTag.AddListener(
      [this](const eng::Vector3& target, const eng::Vector3& direction) { OnPickTag.Invoke(target, direction); });
  // Remembers which picker the listener ids belong to. The public picker field can be changed
  // meanwhile, and OnDisable must remove the ids from the picker that issued them.
  listened_ = picker;
}

void ParticleFingerDragger::OnDisable() {
  if (ParticleFingerPicker* p = listened_.get()) {
    p->OnParticlePicked.RemoveListener(pickedListener_);
    p->OnParticleDragged.RemoveListener(draggedListener_);
    p->OnParticleReleased.RemoveListener(releasedListener_);
    p->OnPickTag.RemoveListener(tagListener_);
  }
  listened_.Reset();
  ClearLine();
}

void ParticleFingerDragger::ClearLine() {
  if (eng::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);
}

void ParticleFingerDragger::FixedUpdate() {
  pkg::softbody::ParticleSolver* solver = picker ? picker->solver.get() : nullptr;
  // Nothing held: no spring, and no line left standing from the last one.
  if (!solver || pickArgDic.empty()) {
    ClearLine();
    return;
  }
  eng::LineRenderer* line = drawSpring ? lineRenderer.get() : nullptr;
  if (!drawSpring) ClearLine();
  eng::Transform* space = solver->transform();
  for (const auto& [finger, args] : pickArgDic) {
    const int i = args.particleIndex;
    // The index was stored at the last event, so it is checked again in each step: the particle
    // may have become inactive or the count may have shrunk since.
    if (i < 0 || i >= solver->particleCount() || !solver->IsActive(i)) continue;
    // An inverse mass of 0 stands for infinite mass, which no force can move.
    if (solver->invMasses()[size_t(i)] <= 0) continue;  // fixed
    // The spring works in the solver's space while events carry world points. Converting in each
    // step keeps the target right when the solver object moves under a still finger.
    const eng::Vector3 target = space->InverseTransformPoint(args.worldPosition);
    // The force's fourth component means nothing to the solver; it is left at 0.
    solver->externalForces()[size_t(i)] =
        pkg::softbody::ParticlePicker::SpringForce(*solver, i, target, springStiffness, springDamping);
    if (line) {
      const eng::Vector4& p = solver->positions()[size_t(i)];
      // Both ends of the line are given in world space, so the particle's position is converted
      // back.
      line->SetPositions({args.worldPosition, space->TransformPoint(eng::Vector3(p.x, p.y, p.z))});
    }
  }
}

}  // namespace Kel
