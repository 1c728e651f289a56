/*
 * Runs a small pouring state machine on touch input. OnBegin swaps the cameras and colours
 * everything; OnUpdate tilts goRotate, switches the emitter on past the pouring angle and counts
 * the time poured. A full count and a finish tap meet in LeavePour, which restores the cameras and
 * ends the step a moment later through a routine. The emitter's own speed serves as the "is
 * pouring" state, so changes to it should go through SetEmission.
 */
#include "steps/squishy/StepPourSoap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/events/CrossCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "paint/level/CrossConst.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/ToyColorInfo.h"
#include "pkg/softbody/FluidRenderer.h"
#include "pkg/softbody/ParticleEmitter.h"
#include "pkg/softbody/ParticleRenderer.h"
#include "stepflow/StepFlowchart.h"
#include "steps/GameTutorialType.h"
#include "steps/ToyStepParameters.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/state/EItemType.h"

namespace Kel {

ENG_REGISTER(StepPourSoap) {
  b.Field("FluidCamera", &StepPourSoap::FluidCamera)
      .Field("goRotate", &StepPourSoap::goRotate)
      .Field("goCup", &StepPourSoap::goCup)
      .Field("fluidEmitter", &StepPourSoap::fluidEmitter)
      .Field("rotateSpeed", &StepPourSoap::rotateSpeed)
      .Field("rotateMax", &StepPourSoap::rotateMax)
      .Field("timeAll", &StepPourSoap::timeAll);
}

namespace {

// As a template author wrote it: 80, 0.5, -1.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(value));
  return text;
}

void Progress(float value) { CrossCtxEvtManager::PubEvt(CrossConst::SHOW_PROGRESS, std::any(value)); }

void SetColor(eng::Material* material, const eng::Color& color) {
  if (material) material->SetColor("_Color", color);
}

}  // namespace

std::string StepPourSoap::WhyCannotFinish() const {
  if (!(rotateSpeed > 0)) return "rotateSpeed is " + Number(rotateSpeed) + ": the cup never tilts";
  // Exactly 90 is refused as well, because OnUpdate pours only when the angle is above 90 and
  // clamps it to rotateMax.
  if (!(rotateMax > 90))
    return "rotateMax is " + Number(rotateMax) + ": the cup never passes 90 degrees, so it never pours";
  if (!(timeAll > 0) || !std::isfinite(timeAll))
    return "timeAll is " + Number(timeAll) + ": a pour needs a time above 0 seconds";
  return {};
}

void StepPourSoap::OnBegin() {
  Listen(CrossConst::FINISH_CLICKED, [this](const std::any&) { LeavePour(); });
  // The reference is taken before the camera is switched off, as RestoreCameras needs it to switch
  // the same camera on again.
  m_mainCamera = eng::Camera::main();
  if (m_mainCamera) m_mainCamera->gameObject()->SetActive(false);
  if (FluidCamera) {
    FluidCamera->SetActive(true);
    m_fluidRenderer = FluidCamera->GetComponent<pkg::softbody::FluidRenderer>();
  }
  if (!m_fluidRenderer) Log::Error("StepPourSoap: the fluid camera has no fluid renderer");
  m_goModel = Flowchart()->GetGameObjectParameter(ToyStepParameters::GoModel);
  // m_vecRotate keeps the resting angles; the cup never swings back below their z.
  if (goRotate) m_vecRotate = m_vecRotateCur = goRotate->transform()->localEulerAngles();
  m_isPourEnd = false;
  if (m_fluidRenderer) m_fluidRenderer->SetEnabled(true);

  ColorMgr* colors = ColorMgr::Instance();
  const std::vector<eng::Color>* soap = colors ? &colors->GetColorByItemType(EItemType::kColor) : nullptr;
  if (soap && !soap->empty()) {
    ApplyColor(soap->front());
    // OnUpdate accepts a touch only with this flag set, so without a soap colour no pour can
    // start.
    m_isChooseColor = true;
    GameTutorialMgr::Instance()->ShowTutorial(GameTutorialType::Drag, ETutorialHideType::MouseMoved, true,
                                              GameTutorialType::kWaitSeconds);
  }
}

void StepPourSoap::ApplyColor(const eng::Color& color) {
  m_color = color;
  if (auto* cup = goCup ? goCup->GetComponent<eng::MeshRenderer>() : nullptr) {
    std::vector<eng::Material*> materials = cup->materials();
    // Only the cup's first material is coloured, whereas the model below gets the colour on all of
    // its materials.
    if (!materials.empty()) SetColor(materials.front(), color);
  }
  if (auto* particles = fluidEmitter ? fluidEmitter->GetComponent<pkg::softbody::ParticleRenderer>() : nullptr)
    particles->SetParticleColor(color);
  if (auto* model = m_goModel ? m_goModel->GetComponent<eng::MeshRenderer>() : nullptr)
    for (eng::Material* material : model->materials()) SetColor(material, color);
}

void StepPourSoap::SetEmission(float speed) {
  if (fluidEmitter) fluidEmitter->SetSpeed(speed);
}

float StepPourSoap::Emission() const { return fluidEmitter ? fluidEmitter->speed() : 0; }

void StepPourSoap::OnUpdate() {
  // A touch that begins on the UI is ignored for its whole length, since m_isStart is set only in
  // the frame where a touch begins.
  if (GameInputManager::IsTouchBegin() && m_isChooseColor && !GameInputManager::IsTouchedUI() && !m_isPourEnd)
    m_isStart = true;
  if (GameInputManager::IsTouchEnd()) {
    m_isStart = false;
    SetEmission(0);
    SoundMgr::Instance()->StopAudio(kPourSound);
  }
  const float dt = eng::Time::deltaTime();
  if (!m_isStart) {
    // The cup swings back at twice the tilting speed: with rotateSpeed 40, rising from 0 to 90
    // takes 2.25 seconds and returning 1.125.
    m_vecRotateCur.z = std::max(m_vecRotateCur.z - 2 * rotateSpeed * dt, m_vecRotate.z);
    if (goRotate) goRotate->transform()->SetLocalEulerAngles(m_vecRotateCur);
    return;
  }
  m_vecRotateCur.z = std::min(m_vecRotateCur.z + rotateSpeed * dt, rotateMax);
  if (goRotate) goRotate->transform()->SetLocalEulerAngles(m_vecRotateCur);
  // The zero test makes this a one-time start, so the sound isn't restarted in each frame of the
  // stream.
  if (m_vecRotateCur.z > 90 && Emission() == 0) {
    SetEmission(1);
    SoundMgr::Instance()->PlayAudio(kPourSound, 1, true);
  }
  // Tilting time doesn't count; only frames with a running stream do. Lifting the finger keeps
  // m_timeCur, so several short pours add up to timeAll.
  if (Emission() > 0) {
    m_timeCur += dt;
    // A template without a pouring time is refused by the builder; this never divides by it.
    Progress(timeAll > 0 ? m_timeCur / timeAll : 1);
  }
  if (m_timeCur >= timeAll) {
    m_timeCur = 0;
    PourEnds();
  }
}

void StepPourSoap::PourEnds() {
  // Blocks new touches during the short wait before the step ends, so the cup can't start pouring
  // again.
  m_isPourEnd = true;
  m_isStart = false;
  SetEmission(0);
  SoundMgr::Instance()->StopAudio(kPourSound);
  // Sends an exact 1 after the last frame's value, which may overshoot: 2.01 seconds of 2 gives
  // 1.005.
  Progress(1);
  LeavePour();
}

void StepPourSoap::LeavePour() {
  RestoreCameras();
  Flowchart()->StartRoutine(EndSoon());
}

eng::Routine StepPourSoap::EndSoon() {
  // Waits in real time, so a changed time scale doesn't stretch the delay.
  co_await eng::WaitForSecondsRealtime(kEndDelay);
  End(false);
}

// Sets fixed states instead of toggling, so it can run twice, from LeavePour and again from
// OnStepEnd.
void StepPourSoap::RestoreCameras() {
  if (m_fluidRenderer) m_fluidRenderer->SetEnabled(false);
  if (m_mainCamera) m_mainCamera->gameObject()->SetActive(true);
  if (FluidCamera) FluidCamera->SetActive(false);
}

void StepPourSoap::OnStepEnd() {
  if (m_goModel) {
    ToyColorInfo* info = m_goModel->GetComponent<ToyColorInfo>();
    // The component is added if the model lacks one, so ApplyColors runs for any model present and
    // comes after the soap colour set in ApplyColor.
    if (!info) info = m_goModel->AddComponent<ToyColorInfo>();
    info->ApplyColors();
  }
  RestoreCameras();
  GameTutorialMgr::Instance()->HideTutorial(GameTutorialType::Drag, false, -1, false);
  Progress(-1);
  SetEmission(0);
  // A finish tap in mid-pour leaves the stream's sound on; it must not outlive the step.
  SoundMgr::Instance()->StopAudio(kPourSound);
}

}  // namespace Kel
