#pragma once
#include <string>

#include "steps/ToyStep.h"

namespace Kel {

// The last step of squeezing: hands the scene back to the scene-state controller, which
// leaves the squeeze scene for the making room and ends this flowchart (so the step never
// ends itself).
class StepDisposeRavage : public ToyStep {
  ENG_TYPE(StepDisposeRavage, ToyStep)

 public:
  std::string Intro() const override { return "清理释放蹂躏模型"; }

 protected:
  void OnBegin() override;
};

}  // namespace Kel
