/*
 * Finds the deformer on "GoModel" and switches it on in Prepare, shows the finish button once
 * dented, and undoes both in TearDown.
 */
#include "steps/ravage/StepMeshDefomer.h"

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "paint/level/LvMgr.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/deform/MeshDeformer.h"

namespace Kel {

ENG_REGISTER(StepMeshDefomer) {}

MeshDeformer* StepMeshDefomer::Prepare() {
  eng::GameObject* model = Flowchart()->GetGameObjectParameter("GoModel");
  MeshDeformer* deformer = model ? model->GetComponent<MeshDeformer>() : nullptr;
  if (!deformer) {
    Log::Error("StepMeshDefomer: \"GoModel\" has no mesh deformer");
    return nullptr;
  }
  deformer->SetEnabled(true);
  return deformer;
}

void StepMeshDefomer::AfterDent() {
  if (LvMgr* level = Level()) level->ShowFinish(true, false);
}

void StepMeshDefomer::TearDown() {
  if (LvMgr* level = Level()) level->ShowFinish(false, false);
  // m_deformer can be empty, for instance after Prepare returned null; then only the button is
  // hidden.
  if (MeshDeformer* deformer = m_deformer.get()) {
    deformer->Reset();
    deformer->SetEnabled(false);
  }
}

}  // namespace Kel
