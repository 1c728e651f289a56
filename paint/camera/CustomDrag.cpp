/*
 * Listens to gestures from Start until OnDestroy and moves the target by the world distance the
 * fingers' centre has travelled, scaled by dragSpeed.
 */
#include "paint/camera/CustomDrag.h"

#include "engine/scene/GameObject.h"
#include "pkg/gesture/GestureService.h"

namespace Kel {

using pkg::gesture::FingerList;
using pkg::gesture::GestureService;

ENG_REGISTER(CustomDrag) {
  b.Field("minFingersCnt", &CustomDrag::minFingersCnt)
      .Field("target", &CustomDrag::target)
      .Field("dragSpeed", &CustomDrag::dragSpeed)
      .Field("ScreenDepth", &CustomDrag::screenDepth);
}

void CustomDrag::Start() {
  // Replaces whatever distance the scene's ScreenDepth field held.
  screenDepth.distance = 20;
  gestureId_ = GestureService::Current().OnGesture.AddListener([this](const FingerList& f) { OnGesture(f); });
}

void CustomDrag::OnDestroy() {
  if (GestureService* gestures = GestureService::Find()) gestures->OnGesture.RemoveListener(gestureId_);
  gestureId_ = 0;
}

void CustomDrag::OnGesture(const FingerList& all) {
  if (!target) return;
  FingerList fingers;
  for (const auto& f : all)
    if (f && !f->startedOverGui) fingers.push_back(f);
  // The separate empty test matters when minFingersCnt is 0 or less, since a centre needs at least
  // one finger.
  if (static_cast<int>(fingers.size()) < minFingersCnt || fingers.empty()) return;
  const eng::Vector3 move = screenDepth.ConvertDelta(GestureService::GetLastScreenCenter(fingers),
                                                     GestureService::GetScreenCenter(fingers), target->gameObject());
  // With a move of 2 along x and a dragSpeed of 1.5, a target at x = 10 goes to 7.
  target->SetPosition(target->position() - move * dragSpeed);
}

}  // namespace Kel
