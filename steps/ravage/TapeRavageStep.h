#pragma once
#include "steps/ravage/DentToyStep.h"

namespace Kel {

// Squeezing the tape toy: its parts below "tapeToyPos" are merged into one mesh, which
// gets a collider and a deformer; taps on it (layer "DrawPaint") dent it with Force.
class TapeRavageStep : public DentToyStep {
  ENG_TYPE(TapeRavageStep, DentToyStep)

 public:
  static constexpr float kRayLength = 100;
  float Force = 15;
  std::string Intro() const override { return "胶带DIY蹂躏"; }

 protected:
  Settings settings() const override { return {"DrawPaint", kRayLength, false, true}; }
  float force() const override { return Force; }
  MeshDeformer* Prepare() override;
};

}  // namespace Kel
