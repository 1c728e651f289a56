/*
 * Turns the followed fingers' move into a pan, applied in LateUpdate through a remainder carried
 * between frames. Each frame adds its move to remainingDelta_, applies the damped share and keeps
 * the rest, until OnDisable clears it.
 */
#include "pkg/gesture/DragCamera.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "pkg/gesture/GestureService.h"

namespace pkg::gesture {

ENG_REGISTER(DragCamera) { DragCamera::DescribeFields(b); }

void DragCamera::DescribeFields(eng::TypeBuilder<DragCamera>& b) {
  b.Field("Use", &DragCamera::use)
      .Field("ScreenDepth", &DragCamera::screenDepth)
      .Field("Sensitivity", &DragCamera::sensitivity)
      .Field("Damping", &DragCamera::damping)
      .Field("Inertia", &DragCamera::inertia);
}

void DragCamera::SetCameraPos(const eng::Vector3& position) { transform()->SetPosition(position); }

void DragCamera::LateUpdate() {
  const FingerList fingers = use.UpdateAndGetFingers();
  eng::Transform* t = transform();
  eng::Vector3 worldDelta;
  if (!fingers.empty())
    worldDelta = screenDepth.ConvertDelta(GestureService::GetLastScreenCenter(fingers),
                                          GestureService::GetScreenCenter(fingers), gameObject());

  const eng::Vector3 before = t->localPosition();
  SetCameraPos(t->position() - worldDelta * sensitivity);
  // Reading the local position back adds only the move SetCameraPos really made, so what a
  // subclass cuts off never enters the remainder.
  remainingDelta_ += t->localPosition() - before;

  const float factor = GestureService::GetDampenFactor(damping, eng::Time::deltaTime());
  // With 10 remaining and a factor of 0.25, left is 7.5 and the object moves 2.5; once the fingers
  // have lifted, an inertia of 0.5 raises what is kept to 8.75.
  eng::Vector3 left = eng::Vector3::Lerp(remainingDelta_, eng::Vector3::zero(), factor);
  t->SetLocalPosition(before + remainingDelta_ - left);
  if (fingers.empty() && inertia > 0 && damping > 0)
    left = eng::Vector3::Lerp(left, remainingDelta_, std::clamp(inertia, 0.0f, 1.0f));
  remainingDelta_ = left;
}

void DragCamera::OnDisable() { remainingDelta_ = eng::Vector3::zero(); }

}  // namespace pkg::gesture
