#pragma once
#include <map>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "paint/picker/FingerTagEvent.h"
#include "paint/picker/ParticleFingerEventArgs.h"

namespace eng {
class LineRenderer;
}

namespace Kel {

class ParticleFingerPicker;

// Pulls each particle that the picker on the same object reports as picked or dragged
// towards its finger with a damped spring, in every physics step until the finger lets go,
// and passes the picker's taps on. Its line, when drawn, runs from the finger's point to
// the pulled particle while something is held.
class ParticleFingerDragger : public eng::Behaviour {
  ENG_TYPE(ParticleFingerDragger, eng::Behaviour)

 public:
  float springStiffness = 500.0f;
  float springDamping = 50.0f;
  bool drawSpring = true;

  FingerTagEvent OnPickTag;

  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::Ref<ParticleFingerPicker> picker;
  // The latest pick or drag of each finger; a finger that only holds keeps its last one.
  std::map<int, ParticleFingerEventArgs> pickArgDic;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void ClearLine();

  int pickedListener_ = 0, draggedListener_ = 0, releasedListener_ = 0, tagListener_ = 0;
  eng::Ref<ParticleFingerPicker> listened_;
};

}  // namespace Kel
