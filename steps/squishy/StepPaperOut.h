#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "stepflow/OperationAttribute.h"
#include "steps/IFinishCheck.h"
#include "steps/ToyStep.h"

namespace eng {
class GameObject;
}

namespace Kel {

class PaperScrollControl;

// Tearing off the wrapper of the chosen model: while a finger is held on the screen, the
// two paper-scroll controls roll the wrapper's two halves (its first and second child)
// away; the step ends once timerPaper seconds have been held in all. Releasing and holding
// again goes on from where the tearing stopped.
class StepPaperOut : public ToyStep, public IFinishCheck {
  ENG_TYPE(StepPaperOut, ToyStep)

 public:
  static inline const OperationAttribute kAttribute{"Squishy/StepPaperOut"};
  static constexpr const char* kTearSound = "break";

  std::string Intro() const override { return "撕开外围"; }
  std::string WhyCannotFinish() const override;

  float timerPaper = 0;  // the template gives it; the builder refuses one that is not above 0
  eng::Ref<PaperScrollControl> paper1;
  eng::Ref<PaperScrollControl> paper2;

  // Seconds held so far; kept from an earlier run of the same flowchart.
  float m_timeCur = 0;
  eng::Ref<eng::GameObject> m_goOut;

 protected:
  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;
};

}  // namespace Kel
