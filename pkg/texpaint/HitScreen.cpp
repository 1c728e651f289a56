/*
 * Turns the primary pointer into paint hits. Update starts, moves and ends a single finger: an
 * accepted press calls PaintAt directly, while a held frame calls Stroke, which places its hits
 * through PaintAt. The finger's last position and carry_ pass from frame to frame, so the spacing
 * holds along the whole drag and not just within one frame.
 */
#include "pkg/texpaint/HitScreen.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "pkg/texpaint/PaintSphere.h"

namespace pkg::texpaint {

ENG_REGISTER(HitScreen) { HitScreen::DescribeFields(b); }

void HitScreen::DescribeFields(eng::TypeBuilder<HitScreen>& b) {
  b.Field("camera", &HitScreen::camera_)
      .Field("layers", &HitScreen::layers_)
      .Field("maxDistance", &HitScreen::maxDistance_)
      .Field("spacing", &HitScreen::spacing_)
      .Field("ignoreUI", &HitScreen::ignoreUI_)
      .Field("pressure", &HitScreen::pressure_);
}

eng::Camera* HitScreen::Camera() const { return camera_ ? camera_.get() : eng::Camera::main(); }

// With touches present the first touch's finger id is asked about, otherwise the mouse; without an
// event system nothing counts as UI.
bool HitScreen::PointerOverUI() const {
  eng::EventSystem* events = eng::EventSystem::current();
  if (!events) return false;
  const eng::Input& input = eng::Engine::Current().input();
  if (input.touchCount() > 0) return events->IsPointerOverGameObject(input.GetTouch(0).fingerId);
  return events->IsPointerOverGameObject();
}

// The result tells only whether the ray hit: it is true even when no enabled painter was there to
// take it.
bool HitScreen::PaintAt(const eng::Vector2& screenPosition) {
  eng::Camera* camera = Camera();
  if (!camera) return false;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Vector3(screenPosition.x, screenPosition.y, 0)), hit,
                             maxDistance_, layers_))
    return false;
  painters_.clear();
  gameObject()->GetComponentsInChildren(false, painters_);
  for (PaintSphere* painter : painters_)
    if (painter->isActiveAndEnabled()) painter->HandleHit(hit, pressure_);
  return true;
}

void HitScreen::Stroke(const eng::Vector2& from, const eng::Vector2& to) {
  if (spacing_ <= 0.0f) {
    PaintAt(to);
    return;
  }
  const eng::Vector2 delta = to - from;
  const float length = delta.magnitude();
  // A finger at rest paints nothing and keeps its carry_; this also avoids dividing by zero below.
  if (length <= 0.0f) return;
  const eng::Vector2 direction = delta * (1.0f / length);
  // A spacing far below the move would cast without end: the hits spread out instead.
  const float step = std::max(spacing_, length / float(kMaxHitsPerFrame));
  // With spacing 5, carry_ 3 and a move of 10, the hits fall at 2 and 7, and carry_ becomes 10 - 7
  // = 3. The min keeps the first hit from falling behind `from` when carry_ exceeds the current
  // step.
  float next = step - std::min(carry_, step);
  for (; next <= length; next += step) PaintAt(from + direction * next);
  carry_ = length - (next - step);
}

void HitScreen::Update() {
  const eng::Input& input = eng::Engine::Current().input();
  const eng::ScreenPoint pointer = input.mousePosition();
  const eng::Vector2 position(pointer.x, pointer.y);
  if (input.GetMouseButtonDown(0) && !finger_.Down) {
    if (!(ignoreUI_ && PointerOverUI())) {
      finger_ = Finger{};
      finger_.Down = true;
      finger_.ScreenPosition = finger_.StartPosition = position;
      finger_.PreviousPositions.fill(position);
      carry_ = 0.0f;
      onFingerDown.Invoke(finger_);
      PaintAt(finger_.ScreenPosition);
      onPaintBegin.Invoke();
    }
  } else if (finger_.Down && input.GetMouseButton(0)) {
    // The shift must come before the overwrite: the stroke starts from the last position,
    // including any move a listener made to it.
    finger_.PreviousPositions = {finger_.ScreenPosition, finger_.PreviousPositions[0], finger_.PreviousPositions[1]};
    finger_.ScreenPosition = position;
    finger_.Age += eng::Time::deltaTime();
    onFingerUpdate.Invoke(finger_);
    Stroke(finger_.PreviousPositions[0], finger_.ScreenPosition);
    onPaintUpdate.Invoke();
  }
  // The second half ends a stroke whose button is no longer held though no release was reported. A
  // press and release in one frame still paints its dab first.
  if (input.GetMouseButtonUp(0) || (!input.GetMouseButton(0) && finger_.Down && !input.GetMouseButtonDown(0))) {
    if (finger_.Down) {
      finger_.Down = false;
      onFingerUp.Invoke(finger_);
    }
  }
}

void HitScreen::OnDisable() {
  // Switched off mid-stroke: the next press starts afresh.
  if (finger_.Down) {
    finger_.Down = false;
    onFingerUp.Invoke(finger_);
  }
}

}  // namespace pkg::texpaint
