/*
 * Turns pointer events into a knob position and a direction. OnPointerDown and OnDrag store the
 * clamped offset from GetJoyStickAxis in m_touchedAxis, and TouchedAxis derives from it the value
 * that subscribers receive. Update repeats the move event at the rim and eases the knob back.
 * Start must run first, since it sets the radius and the rest position.
 */
#include "ui/widgets/joystick/QvJoystick.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Kel {

ENG_REGISTER(QvJoystick) {
  b.Field("dir", &QvJoystick::dir).Field("bg", &QvJoystick::bg).Field("relocateSpeed", &QvJoystick::relocateSpeed);
}

void QvJoystick::Start() {
  // Without a background the radius is 0, which pins the offset to zero.
  m_radius = bg ? bg->rect().width() * 0.5f : 0.0f;
  m_selfTransform = eng::RectTransform::Of(gameObject());
  if (m_selfTransform) m_originPosition = m_selfTransform->anchoredPosition();
}

eng::Vector2 QvJoystick::TouchedAxis() const {
  const eng::Vector2 u = m_touchedAxis.normalized();
  // With a radius of 100, an offset of (30, 40) gives (0.006, 0.008), while (60, 80) is at the rim
  // and gives (0.6, 0.8).
  return m_touchedAxis.magnitude() < m_radius ? u / m_radius : u;
}

eng::Vector2 QvJoystick::GetJoyStickAxis(const eng::PointerEventData& d) {
  eng::RectTransform* knob = m_selfTransform.get();
  if (!knob) return eng::Vector2::zero();
  eng::Vector3 world;
  if (eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(knob, d.position, world, d.pressEventCamera())) {
    eng::Transform* t = knob->transform();
    t->SetPosition(world);
    // The axis lock works on the local position, so it has to be read back after the world
    // position is set.
    eng::Vector3 local = t->localPosition();
    if (dir == JoystickDir::Vertical) local.x = 0;
    if (dir == JoystickDir::Horizontal) local.y = 0;
    t->SetLocalPosition(local);
  }
  eng::Vector2 offset = knob->anchoredPosition() - m_originPosition;
  if (offset.magnitude() >= m_radius) {
    offset = offset.normalized() * m_radius;
    knob->SetAnchoredPosition(offset);
  }
  return offset;
}

void QvJoystick::OnPointerDown(eng::PointerEventData& d) {
  m_isTouched = true;
  m_touchedAxis = GetJoyStickAxis(d);
  OnJoyStickTouchBegin(TouchedAxis());
}

void QvJoystick::OnDrag(eng::PointerEventData& d) {
  m_touchedAxis = GetJoyStickAxis(d);
  OnJoyStickTouchMove(TouchedAxis());
}

void QvJoystick::OnPointerUp(eng::PointerEventData&) {
  m_isTouched = false;
  if (m_selfTransform) m_selfTransform->SetAnchoredPosition(m_originPosition);
  // Cleared before the end event, so its subscribers no longer find the old offset.
  m_touchedAxis = eng::Vector2::zero();
  OnJoyStickTouchEnd();
}

void QvJoystick::Update() {
  if (m_isTouched && m_touchedAxis.magnitude() >= m_radius) OnJoyStickTouchMove(TouchedAxis());
  eng::RectTransform* knob = m_selfTransform.get();
  if (!knob) return;
  const eng::Vector2 position = knob->anchoredPosition();
  if (position.magnitude() <= m_originPosition.magnitude()) return;
  // A knob held still creeps back toward its rest; it stops there instead of passing it.
  const eng::Vector2 moved = position - TouchedAxis() * (eng::Time::deltaTime() * relocateSpeed);
  // A dot product of zero or less means the step reached or crossed the rest point: from (2, 0) to
  // (-1, 0) around zero gives -2, so the knob lands on rest.
  const bool passesRest = eng::Vector2::Dot(moved - m_originPosition, position - m_originPosition) <= 0;
  knob->SetAnchoredPosition(passesRest ? m_originPosition : moved);
}

}  // namespace Kel
