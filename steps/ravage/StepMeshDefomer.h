#pragma once
#include "steps/ravage/DentToyStep.h"

namespace Kel {

// Squeezing a model that carries its own mesh deformer ("GoModel"): taps outside the
// interface dent it; the first dent shows the finish button. At the end the deformer takes
// the shape reached as its rest shape and stops.
class StepMeshDefomer : public DentToyStep {
  ENG_TYPE(StepMeshDefomer, DentToyStep)

 public:
  static constexpr float kForce = 10;
  std::string Intro() const override { return "操作简介"; }

 protected:
  Settings settings() const override { return {"Player", 0, true, false}; }
  float force() const override { return kForce; }
  MeshDeformer* Prepare() override;
  void AfterDent() override;
  void TearDown() override;
};

}  // namespace Kel
