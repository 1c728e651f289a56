/*
 * Turns accumulated touch time into a progress value that drives both paper controls. OnBegin must
 * run first: it fetches the wrapper left in the flowchart by an earlier step and gives each
 * control one half's mesh. OnUpdate then adds time, scrolls and ends the step, and OnStepEnd
 * clears the tutorial and the sound.
 */
#include "steps/squishy/StepPaperOut.h"

#include <cmath>
#include <cstdio>

#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "stepflow/StepFlowchart.h"
#include "steps/GameTutorialType.h"
#include "steps/ToyStepParameters.h"
#include "toolkit/paper/PaperScrollControl.h"
#include "ui/tutorial/GameTutorialMgr.h"

namespace Kel {

ENG_REGISTER(StepPaperOut) {
  b.Field("timerPaper", &StepPaperOut::timerPaper).Field("paper1", &StepPaperOut::paper1).Field("paper2", &StepPaperOut::paper2);
}

namespace {

// As a template author wrote it: 80, 0.5, -1.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(value));
  return text;
}

// The mesh of the wrapper's child `index`, or null (logged).
eng::MeshFilter* HalfOf(eng::GameObject* wrapper, int index) {
  // The child count is checked before GetChild, so a missing wrapper or too few children ends in
  // the logged null below.
  eng::Transform* child = wrapper && index < wrapper->transform()->childCount() ? wrapper->transform()->GetChild(index)
                                                                                 : nullptr;
  eng::MeshFilter* filter = child ? child->GetComponent<eng::MeshFilter>() : nullptr;
  if (!filter) Log::Error("StepPaperOut: the wrapper has no mesh at its child " + std::to_string(index));
  return filter;
}

}  // namespace

std::string StepPaperOut::WhyCannotFinish() const {
  // Written as a negated comparison so that NaN is refused too; infinity needs the second test,
  // since progress would stay at 0.
  if (!(timerPaper > 0) || !std::isfinite(timerPaper))
    return "timerPaper is " + Number(timerPaper) + ": tearing needs a time above 0 seconds";
  return {};
}

void StepPaperOut::OnBegin() {
  m_goOut = Flowchart()->GetGameObjectParameter(ToyStepParameters::GoOut);
  PaperScrollControl* controls[2] = {paper1.get(), paper2.get()};
  for (int i = 0; i < 2; ++i) {
    if (!controls[i]) {
      Log::Error("StepPaperOut: paper" + std::to_string(i + 1) + " is not set");
      // One missing control doesn't stop the other from getting its half.
      continue;
    }
    // Drops meshes from an earlier run, so the control scrolls just the current wrapper's half.
    controls[i]->scrollMeshs.clear();
    if (eng::MeshFilter* half = HalfOf(m_goOut.get(), i)) controls[i]->AddMesh(half);
  }
  GameTutorialMgr::Instance()->ShowTutorial(GameTutorialType::Drag, ETutorialHideType::MouseMoved, true,
                                            GameTutorialType::kWaitSeconds);
}

void StepPaperOut::OnUpdate() {
  if (GameInputManager::IsTouchBegin()) SoundMgr::Instance()->PlayAudio(kTearSound, 1, true);
  if (GameInputManager::IsTouchEnd()) SoundMgr::Instance()->StopAudio(kTearSound);
  // The sound is handled above this return, so it starts and stops even in frames that add no
  // time.
  if (!GameInputManager::IsTouchMoveing()) return;
  m_timeCur += eng::Time::deltaTime();
  // A template without a tearing time is refused by the builder; one that slips through
  // tears at once rather than dividing by it.
  const float progress = timerPaper > 0 ? m_timeCur / timerPaper : 1;
  // Scroll gets the total progress, not this frame's share: with timerPaper 2 and 0.5 seconds
  // gathered it is 0.25. The last frame can pass slightly more than 1.
  for (PaperScrollControl* control : {paper1.get(), paper2.get()})
    if (control) control->Scroll(progress, false, 0);
  if (progress >= 1) End(false);
}

void StepPaperOut::OnStepEnd() {
  GameTutorialMgr::Instance()->HideTutorial(GameTutorialType::Drag, false, -1, false);
  // The step normally ends with the finger still down, so the touch-end branch of OnUpdate hasn't
  // stopped the sound.
  SoundMgr::Instance()->StopAudio(kTearSound);
}

}  // namespace Kel
