#pragma once
#include "steps/ravage/DentToyStep.h"

namespace Kel {

// Squeezing the groove box's key ("Key"): it gets a deformer; taps on it (layer "Key")
// dent it with Force.
class GrooveRavageStep : public DentToyStep {
  ENG_TYPE(GrooveRavageStep, DentToyStep)

 public:
  static constexpr float kRayLength = 100;
  float Force = 15;
  std::string Intro() const override { return "注水DIY蹂躏"; }

 protected:
  Settings settings() const override { return {"Key", kRayLength, false, true}; }
  float force() const override { return Force; }
  MeshDeformer* Prepare() override;
};

}  // namespace Kel
