/*
 * Builds what the squeeze needs when the step prepares, and shows the finish button even when
 * there is no toy, so the player can still leave the step.
 */
#include "steps/ravage/TapeRavageStep.h"

#include "core/app/GameObjectExtention.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "paint/level/CrossConst.h"
#include "paint/toys/CombineMeshCtrl.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/deform/MeshDeformer.h"

namespace Kel {

ENG_REGISTER(TapeRavageStep) { b.Field("Force", &TapeRavageStep::Force); }

MeshDeformer* TapeRavageStep::Prepare() {
  MeshDeformer* deformer = nullptr;
  if (eng::GameObject* toy = Flowchart()->GetGameObjectParameter("tapeToyPos")) {
    auto* combine = GameObjectExtention::AddMissingComponent<CombineMeshCtrl>(toy);
    combine->CombineMesh();
    // CombineMesh has to run first, because the collider takes the merged mesh it produces.
    // AddMissingComponent keeps a second run from stacking another collider on the toy.
    GameObjectExtention::AddMissingComponent<eng::MeshCollider>(toy)->SetSharedMesh(combine->combinedMesh());
    deformer = toy->AddComponent<MeshDeformer>();
    deformer->recalculateNormals = false;
  } else {
    Log::Error("TapeRavageStep: no \"tapeToyPos\" to squeeze");
  }
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
  return deformer;
}

}  // namespace Kel
