/*
 * Turns presses into dents for the squeezing steps. OnBegin reads the subclass's settings, starts
 * listening for the finish tap, shows the hints and lets Prepare supply the deformer. OnUpdate
 * then casts a ray from each new press, and OnStepEnd takes the hints down before the subclass's
 * TearDown.
 */
#include "steps/ravage/DentToyStep.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "paint/haptics/GameShakeMgr.h"
#include "paint/level/CrossConst.h"
#include "stepflow/deform/MeshDeformer.h"
#include "steps/GameTutorialType.h"
#include "ui/tutorial/GameTutorialMgr.h"

namespace Kel {

ENG_REGISTER(DentToyStep) {}

void DentToyStep::OnBegin() {
  const Settings s = settings();
  m_layerMask = eng::LayerMask::GetMask({s.layer});
  Listen(CrossConst::FINISH_CLICKED, [this](const std::any&) { End(false); });
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_RAVAGE_TIP, std::any(true));
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) {
    if (s.hintWaits)
      tutorials->ShowTutorial(GameTutorialType::Click, ETutorialHideType::MouseDown, true, GameTutorialType::kWaitSeconds);
    else
      tutorials->ShowTutorial(GameTutorialType::Click);
  }
  // Prepare comes after Listen because it may show the finish button, as GrooveRavageStep's does;
  // the handler is in place by then.
  m_deformer = eng::Ref<MeshDeformer>(Prepare());
}

void DentToyStep::OnUpdate() {
  // Only the start of a touch counts, so holding or dragging makes no further dents.
  if (!GameInputManager::IsTouchBegin()) return;
  const Settings s = settings();
  if (s.ignoreUI && GameInputManager::IsTouchedUI()) return;
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  eng::RaycastHit hit;
  // A rayLength of 100 is used as it is; 0 or less becomes infinity.
  const float length = s.rayLength > 0 ? s.rayLength : eng::Physics::kInfinity;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(GameInputManager::TouchPostion()), hit, length, m_layerMask)) return;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio("momo", 1, false);
  GameShakeMgr::Instance()->TriggerHaptics(kSelectionHaptic, false);
  // Without a deformer a hit still gives sound and haptics, and AfterDent still runs.
  if (MeshDeformer* deformer = m_deformer.get()) deformer->AddDeformingForce(hit.point, force());
  AfterDent();
}

void DentToyStep::OnStepEnd() {
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_RAVAGE_TIP, std::any(false));
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance())
    tutorials->HideTutorial(GameTutorialType::Click, false, -1, false);
  TearDown();
}

}  // namespace Kel
