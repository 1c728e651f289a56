/*
 * Gives DentToyStep its deformer by adding one to the flowchart's "Key" object, with normal
 * recalculation switched off; the base class handles the taps.
 */
#include "steps/ravage/GrooveRavageStep.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "paint/level/CrossConst.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/deform/MeshDeformer.h"

namespace Kel {

ENG_REGISTER(GrooveRavageStep) { b.Field("Force", &GrooveRavageStep::Force); }

MeshDeformer* GrooveRavageStep::Prepare() {
  MeshDeformer* deformer = nullptr;
  if (eng::GameObject* key = Flowchart()->GetGameObjectParameter("Key")) {
    deformer = key->AddComponent<MeshDeformer>();
    deformer->recalculateNormals = false;
  } else {
    Log::Error("GrooveRavageStep: no \"Key\" to squeeze");
  }
  // Published even when the key is missing, because the finish tap is what ends this step.
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
  return deformer;
}

}  // namespace Kel
