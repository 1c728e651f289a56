#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "steps/ToyStep.h"

namespace Kel {

class MeshDeformer;

// The squeezing steps that dent a toy's mesh where the player taps: each press that hits
// the step's layer plays "momo", a selection haptic and a denting force at the hit point;
// the finish tap ends the step. Subclasses name the mesh, the layer and the force.
class DentToyStep : public ToyStep {
  ENG_TYPE(DentToyStep, ToyStep)

 public:
  static constexpr int kSelectionHaptic = 2;

  MeshDeformer* deformer() const { return m_deformer.get(); }

 protected:
  struct Settings {
    const char* layer = "Player";
    float rayLength = 0;  // 0: unlimited
    bool ignoreUI = false;
    bool hintWaits = false;  // hidden by a press and shown again after a while, or as registered
  };

  virtual Settings settings() const = 0;
  virtual float force() const = 0;
  // Finds or makes the deformer; null when there is nothing to dent (logged).
  virtual MeshDeformer* Prepare() = 0;
  // After a press dented the toy.
  virtual void AfterDent() {}
  virtual void TearDown() {}

  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;

  eng::Ref<MeshDeformer> m_deformer;

 private:
  int m_layerMask = 0;
};

}  // namespace Kel
