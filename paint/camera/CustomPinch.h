#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "pkg/gesture/Finger.h"
#include "ui/widgets/drag/EAxis.h"

namespace Kel {

// Pinches a target under enough fingers: its world position on one axis is scaled by the
// gesture's pinch ratio, so spreading the fingers brings it towards 0 on that axis.
class CustomPinch : public eng::Behaviour {
  ENG_TYPE(CustomPinch, eng::Behaviour)

 public:
  int minFingersCnt = 2;
  eng::Ref<eng::Transform> target;
  EAxis axis = EAxis::kY;

  void OnGesture(const pkg::gesture::FingerList& fingers);
  void SetZoom(float value);
  float currentZoom() const { return m_currentZoom; }

  void Start() override;
  void OnDestroy() override;

 private:
  float m_currentZoom = 0;
  int gestureId_ = 0;
};

}  // namespace Kel
