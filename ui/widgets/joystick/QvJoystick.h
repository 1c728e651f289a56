#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/ThreadSafeEvent.h"
#include "ui/widgets/joystick/JoystickDir.h"

namespace eng {
class RectTransform;
}

namespace Kel {

// A thumb stick on the canvas; the component sits on the knob. The knob follows the finger
// inside a circle of half the background's width (only sideways or only up and down when
// `dir` says so) and snaps back on release. Subscribers get the direction when the touch
// begins, as it moves, every frame while the knob is held at the rim, and when it ends.
//
// TouchedAxis is the unit direction at the rim and the unit direction divided by the
// radius inside it (not the offset divided by the radius): callers rely on both.
class QvJoystick : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IDragHandler {
  ENG_TYPE(QvJoystick, eng::Behaviour)

 public:
  JoystickDir dir = JoystickDir::Horizontal;
  eng::Ref<eng::RectTransform> bg;
  float m_radius = 0;
  float relocateSpeed = 5;
  eng::Ref<eng::RectTransform> m_selfTransform;
  bool m_isTouched = false;
  eng::Vector2 m_originPosition;
  eng::Vector2 m_touchedAxis;

  ThreadSafeEvent<eng::Vector2> OnJoyStickTouchBegin;
  ThreadSafeEvent<eng::Vector2> OnJoyStickTouchMove;
  ThreadSafeEvent<> OnJoyStickTouchEnd;

  eng::Vector2 TouchedAxis() const;
  // Puts the knob under the finger, held inside the rim; answers its offset from rest.
  eng::Vector2 GetJoyStickAxis(const eng::PointerEventData& eventData);

  void Start() override;
  void Update() override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
};

}  // namespace Kel
