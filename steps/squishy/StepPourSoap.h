#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "stepflow/OperationAttribute.h"
#include "steps/IFinishCheck.h"
#include "steps/ToyStep.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace pkg::softbody {
class FluidRenderer;
class ParticleEmitter;
}  // namespace pkg::softbody

namespace Kel {

// Filling the squishy model with soap: while the player holds a finger on the scene the cup
// tilts; past 90 degrees it pours a stream of fluid particles, and once it has poured for
// timeAll seconds the step ends by itself. Soap, cup and model take the first colour of the
// soap colour set; the fluid camera replaces the main camera while the step runs, and the
// end gives the model its preset part colours.
class StepPourSoap : public ToyStep, public IFinishCheck {
  ENG_TYPE(StepPourSoap, ToyStep)

 public:
  static inline const OperationAttribute kAttribute{"Squishy/StepPourSoap"};
  static constexpr const char* kPourSound = "water";
  static constexpr float kEndDelay = 0.1f;  // real seconds between the last pour and the end

  std::string Intro() const override { return "倒水"; }
  std::string WhyCannotFinish() const override;

  eng::Ref<eng::GameObject> FluidCamera;
  eng::Ref<eng::GameObject> goRotate;
  eng::Ref<eng::GameObject> goCup;
  eng::Ref<pkg::softbody::ParticleEmitter> fluidEmitter;
  float rotateSpeed = 1;  // degrees per second
  float rotateMax = 80;   // degrees: the default never pours; templates set it above 90
  float timeAll = 1;      // seconds of pouring

  bool m_isStart = false;
  eng::Vector3 m_vecRotate;
  eng::Vector3 m_vecRotateCur;
  float m_timeCur = 0;  // kept from an earlier run; back to 0 when a pour ends
  eng::Ref<pkg::softbody::FluidRenderer> m_fluidRenderer;
  bool m_isChooseColor = false;
  eng::Color m_color;
  eng::Ref<eng::GameObject> m_goModel;
  bool m_isPourEnd = false;
  eng::Ref<eng::Camera> m_mainCamera;

 protected:
  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;

 private:
  void ApplyColor(const eng::Color& color);
  void SetEmission(float speed);
  float Emission() const;
  void PourEnds();
  // The fluid camera gives the view back to the main camera; the end follows shortly.
  void LeavePour();
  void RestoreCameras();
  eng::Routine EndSoon();
};

}  // namespace Kel
