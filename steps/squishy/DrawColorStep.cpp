/*
 * Connects the colour list and the finish button to a DrawColorCtrl, which does the drawing
 * itself. OnBegin hands it the toy, switches it on and gives it a first colour; OnStepEnd switches
 * it off and clears the colour list.
 */
#include "steps/squishy/DrawColorStep.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/utils/GameUtil.h"
#include "engine/scene/GameObject.h"
#include "paint/draw/DrawColorCtrl.h"
#include "paint/level/CrossConst.h"
#include "paint/level/LvMgr.h"
#include "paint/toys/ColorMgr.h"
#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(DrawColorStep) {}

void DrawColorStep::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  eng::GameObject* holder = flowchart->GetGameObjectParameter("DrawColorCtrlGo");
  m_drawColorCtrl = eng::Ref<DrawColorCtrl>(holder ? holder->GetComponent<DrawColorCtrl>() : nullptr);
  m_toyGo = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("GoModel"));
  if (DrawColorCtrl* ctrl = m_drawColorCtrl.get()) {
    // The toy is set before activation, so the component already has it when it wakes.
    ctrl->ToyModel = m_toyGo;
    ctrl->gameObject()->SetActive(true);
  } else {
    Log::Error("DrawColorStep: \"DrawColorCtrlGo\" carries no DrawColorCtrl");
  }
  Listen(CrossConst::ITEM_SELECTED, [this](const std::any& payload) {
    const auto* hex = std::any_cast<std::string>(&payload);
    // Payloads that are not a std::string are ignored, and the reference is checked again because
    // the component may be gone by the time a colour is picked.
    if (hex && m_drawColorCtrl) m_drawColorCtrl->DrawColor = GameUtil::HexRGBAToColor(*hex);
  });
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kToyColor);
  Listen(CrossConst::FINISH_CLICKED, [this](const std::any&) { End(false); });
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
  if (ColorMgr* colours = ColorMgr::Instance()) {
    const std::vector<eng::Color>& set = colours->GetColorByItemType(EItemType::kToyColor);
    // The list's first colour applies until the player picks one.
    if (!set.empty() && m_drawColorCtrl) m_drawColorCtrl->DrawColor = set.front();
  }
}

void DrawColorStep::OnStepEnd() {
  if (m_drawColorCtrl) m_drawColorCtrl->gameObject()->SetActive(false);
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kNone);
}

}  // namespace Kel
