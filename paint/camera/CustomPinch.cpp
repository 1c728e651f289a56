/*
 * Multiplies a stored zoom value by each pinch ratio and writes it to one world axis of the
 * target; the value is read from the target once, in Start.
 */
#include "paint/camera/CustomPinch.h"

#include "paint/camera/AxisValue.h"
#include "pkg/gesture/GestureService.h"

namespace Kel {

using pkg::gesture::FingerList;
using pkg::gesture::GestureService;

ENG_REGISTER(CustomPinch) {
  b.Field("minFingersCnt", &CustomPinch::minFingersCnt)
      .Field("target", &CustomPinch::target)
      .Field("axis", &CustomPinch::axis);
}

void CustomPinch::Start() {
  if (target) m_currentZoom = AxisValue(target->position(), axis);
  gestureId_ = GestureService::Current().OnGesture.AddListener([this](const FingerList& f) { OnGesture(f); });
}

void CustomPinch::OnDestroy() {
  if (GestureService* gestures = GestureService::Find()) gestures->OnGesture.RemoveListener(gestureId_);
  gestureId_ = 0;
}

void CustomPinch::OnGesture(const FingerList& all) {
  FingerList fingers;
  for (const auto& f : all)
    if (f && !f->startedOverGui) fingers.push_back(f);
  if (static_cast<int>(fingers.size()) < minFingersCnt || fingers.empty()) return;
  const GestureService& gestures = GestureService::Current();
  if (gestures.GetPinchScale(fingers) == 1.0f) return;
  // The factors build up on the stored value: 10 becomes 8 after a ratio of 0.8, then 6.4 after
  // another. A zoom of 0 stays 0.
  m_currentZoom *= gestures.GetPinchRatio(fingers);
  SetZoom(m_currentZoom);
}

// Sets the position without updating m_currentZoom, so the next pinch continues from the stored
// value. With axis kNone the target is not moved.
void CustomPinch::SetZoom(float value) {
  if (!target) return;
  eng::Vector3 position = target->position();
  if (SetAxisValue(position, axis, value)) target->SetPosition(position);
}

}  // namespace Kel
